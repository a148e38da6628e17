#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "race/sim/race_partners.h"
#include "race/sim/race_sector_history.h"

namespace pitwall {

class RacingTeam;
class TrackInfo;

/// What qualifying hands to the race across the reload of the scene, by index into `RaceManager::cars`.
/// `Slot<QualifyingResult>()`.
struct QualifyingResult {
  /// Starting positions, from 1. Empty means that the next run is qualifying.
  std::vector<int> gridOrderRace;
  std::vector<std::vector<RaceSectorHistory>> qualiHistory;
};

/// Runs a track scene, first as qualifying and after a reload as the race: starts the session, sets the game's speed,
/// ranks the cars, keeps them from overlapping and says when it is over.
///
/// The field exists from `OnCreate` on. If there is none, the manager deactivates its object, so what depends on the
/// cars belongs below it.
class RaceManager : public Component {
 public:
  /// The view shows every game second as this many.
  static constexpr float TIMERATIO = 2;
  static constexpr float SPEED_NORMAL = 0.75f;
  static constexpr float FAST_SPEED = 1.5f;
  static constexpr float VERYFAST_SPEED = 3;
  static constexpr float kQualifyingSeconds = 300;
  /// From the start signal until the cars move, in game seconds.
  static constexpr float kStartDelay = 2;

  static void Describe(TypeInfo& type);

  /// In creation order.
  std::vector<RacingAI*> cars;
  std::vector<RacingTeam*> teams;
  RacingTeam* playerTeam = nullptr;
  /// As of the beginning of this frame.
  std::vector<RacingAI*> carsTrackSorted;
  std::vector<RacingAI*> carsRacePositionSorted;

  /// Game seconds since the scene began, and since the race was started.
  float totalRaceTime = 0;
  float raceTimeSinceStart = 0;
  bool started = false;
  bool finished = false;
  /// From the player's start until qualifying is done.
  bool qualiStarted = false;

  /// 0 pauses; 1, 2 and 3 are the three speeds.
  int gameSpeed = 1;
  /// Whether the pause panel should show.
  bool menuOpen = false;

  // The player's commands. One that does not fit the moment is ignored.

  void StartQuali();
  /// Ends qualifying and reloads the scene as the race.
  void LoadRace();
  void StartRace();
  /// Hands the result to the organiser and leaves the track.
  void CompleteRaceBackToManager();
  void SelectGameSpeed(int index) { gameSpeed = index; }
  /// Opens or closes the pause panel, and pauses.
  void ClickMenu();
  /// Only closes the panel: the game stays paused until a speed is chosen.
  void ResumeRace() { menuOpen = false; }
  void QuitRace();

  /// Whether each start button should show.
  bool CanStartQuali() const { return _carsPlaced && InQualiMode() && !qualiStarted && !_qualiDone; }
  bool CanStartRace() const { return _carsPlaced && InRaceMode() && !started; }
  bool InQualiMode() const { return _qualificationMode; }
  bool InRaceMode() const { return !_qualificationMode; }
  bool IsQualiDone() const { return _qualiDone; }
  float GetRemainignQualiTime() const { return _qualiRemaining; }
  bool IsRaceFinished() const { return finished; }

  /// The leader comes first.
  std::vector<RacingAI*> GetCarsByRacePosition() const;
  /// The highest path position comes first.
  std::vector<RacingAI*> GetCarsByTrackPosition() const;
  /// Higher is further up the order.
  float GetRaceSortPosition(const RacingAI& car) const;
  static bool IsCarInList(const RacingAI* ai, std::span<RacingAI* const> list);

  /// A car has completed its last lap, `secondsAgo` within this frame. It is classified after the frame's movements.
  void ReportFinish(RacingAI& car, float secondsAgo) { _finishers.push_back({&car, secondsAgo}); }

 private:
  struct Finisher {
    RacingAI* car;
    float secondsAgo;
  };

  void OnCreate() override;
  void Start() override { StartRoutine(PlaceCars()); }
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  Result<> AssembleField();
  Routine PlaceCars();
  void InitRace();
  Routine StartAfterSignal();
  void RankCars();
  void ClassifyFinishers();
  void OnQualiDone();
  void OnRaceFinished();
  /// The player's two race positions, the better first; 0 for a missing car.
  std::pair<int, int> PlayerPositions() const;
  void HandleCollision(const RacingAI& ai1, RacingAI& ai2) const;
  void Leave(std::string scene);

  TrackInfo* _track = nullptr;
  RaceOrganiser* _organiser = nullptr;
  std::vector<Finisher> _finishers;
  float _qualiRemaining = kQualifyingSeconds;
  bool _qualificationMode = true;
  bool _qualiDone = false;
  bool _carsPlaced = false;
  bool _leaving = false;
  bool _screenNeverSlept = false;
};

}  // namespace pitwall
