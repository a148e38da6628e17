#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "race/sim/car/car_triggers.h"
#include "race/sim/car/driver_ai.h"
#include "race/sim/car/tire_class.h"
#include "race/sim/car/wheel_to_ground.h"
#include "race/sim/race_sector_history.h"
#include "race/sim/track/track_info.h"

namespace pitwall {

class AIEvent;
class RaceManager;
class RaceMessages;
class WeatherSystem;

enum class Wheel { LF, LR, RF, RR };

/// One car of the field, the player's two included. It drives itself along its own copy of the racing line; orders
/// reach it through its `DriverAI`, and `CarLooks` shows its state. Each heading below has its own source file.
///
/// A raw speed of 1 is full speed on a straight. Offsets are world units to the right of the racing line, and times are
/// game seconds.
class RacingAI : public Component {
 public:
  enum class MoveType { Left, Right, Recenter };
  enum class IndicentType { Collision, DefendApex, AttackApex, Blocking, Blocked, CorneringMistake, BreakingMistake };

  static constexpr float CAR_WIDTH = 2;
  static constexpr float CAR_LENGTH = 3;
  /// The weight of the set-up in the speed formulas.
  static constexpr float SETUPMOD = 0.1f;
  static constexpr float kPitLaneSpeed = 0.24f;
  // The severities of an incident, above 0 for none.
  static constexpr int kDamage = 1;
  static constexpr int kHeavyDamage = 2;
  static constexpr int kCriticalDamage = 3;

  // ---- The car and its place in the field (racing_ai.cpp)

  static void Describe(TypeInfo& type);
  Result<> Validate() const override;

  bool debugTrace = false;
  /// The pit slot until qualifying is done, then from 1.
  int startGridPosition = 0;
  int pitsSlot = 0;
  int style_body = 0;

  // Factors around 1.
  float acceleration = 1;
  float breaking = 1;
  float topSpeed = 1;
  float cornerSpeed = 1;
  float tireEndurance = 1;
  /// From 0 to 100.
  float reliability = 1;
  /// In percent, for each test.
  float genericMistakeChance = 2;
  /// From 0 to 1. Wings trade speed on the straights for speed in corners, gears trade it for acceleration.
  float setup_wings = 0.5f;
  float setup_gears = 0.5f;

  Ref<PathFollower> path;
  /// The visible car below this object; its local x is the offset.
  Ref<Object> car;
  Ref<AwarenessTrigger> awarenessLeft;
  Ref<AwarenessTrigger> awarenessRight;
  Ref<AwarenessTrigger> awarenessFront;
  /// In the order of `Wheel`.
  std::vector<Ref<WheelToGround>> wheels;
  /// The onboard camera rig.
  Ref<Object> cams;

  bool started = false;
  /// Also when retired.
  bool finished = false;
  bool dnf = false;
  /// From 1; fixed once the car has retired.
  int racePosition = 0;
  int finishPosition = 0;
  /// Where the car was before this frame's movement, and after the last frame's collisions.
  float lastPathPosition = 0;
  float lastPathPositionLateUpdate = 0;

  // The race manager's steps.
  void OnCarInit();
  void OnStartQuali();
  void OnInitRace();
  void OnStartRace();
  /// Classifies the car at its race position and sends it to its box.
  void OnFinish();

  DriverAI& Driver() const { return *_driver; }
  const TrackInfo& Track() const { return *_track; }
  bool IsPlayerCar() const;
  bool HasStartedRace() const { return started; }
  bool IsFinished() const { return finished; }
  /// Whether qualifying need not wait for this car.
  bool IsQualiDone() const;
  /// The cars one place ahead and one place behind, or null.
  RacingAI* GetCarLeading() const;
  RacingAI* GetCarTrailing() const;

  float GetTrackPosition() const { return path->Position(); }
  /// How far `other` is ahead on the road, across the start line too; negative when it is behind.
  float CarLengthsTo(const RacingAI& other) const;
  float Offset() const { return car->LocalPosition().x; }
  void SetOffset(float offset) { car->SetLocalPosition({offset, 0, 0}); }
  /// Puts the car there, heading for the next waypoint.
  void PlaceAt(float position, float offset);

  void SetBodyStyle(int style);
  void ShowCarCam(bool show) { cams->SetActive(show); }
  /// The race manager keeps cars apart, so a touch has no effect of its own.
  void OnCarCollision(const RacingAI& /*opponent*/) {}
  void DebugTrace(std::string_view msg) const;

  // ---- Laps and timing (racing_ai_timing.cpp)

  /// Counts up only in the race.
  int lap = 1;
  int sector = 0;
  bool outLap = false;
  float lapTimeProgress = 0;
  float sectorTimeProgress = 0;
  std::vector<RaceSectorHistory> sectorHistory;

  /// The lap that the car's position belongs to: one less than `lap` on the grid, or when pushed back over the line.
  int LapOnTrack() const;
  /// Each 0 without a completed lap.
  float GetLastLapTime() const;
  float GetFastestLapTime() const;
  /// Also gives the set-up of that lap, or the neutral one.
  float GetFastestLapTime(float& setupWings, float& setupGear) const;
  /// The waypoint that the car is heading for.
  const TrackWaypointInfo& Waypoint() const { return _track->Waypoint(_waypoint); }
  bool IsHeadingFor(TrackWaypointInfo::TrackType type) const { return Waypoint().type == type; }

  // ---- Driving (racing_ai_driving.cpp)

  float raw_speed = 0;
  float calc_slipstreamModifier = 1;
  float calc_driverCornerModifier = 1;

  // What the car steers its speed by. Battle events and the pit stop take over by switching the automatics off.
  float aii_targetspeed = 0;
  bool aii_targetspeedImmediate = false;
  float aii_breakDistanceMultiplier = 1;
  float aii_accelerationMultiplier = 1;
  float aii_groundModifier = 1;
  /// Sideways, negative to the left.
  float aii_steer = 0;
  bool aii_autothrottle = true;
  bool aii_autosteer = true;
  bool aii_autokeepposition = true;

  bool aio_cornering = false;
  bool aio_breaking = false;
  /// Held to the speed of the car ahead.
  bool aio_tailing = false;

  float CalcSetupGripMod() const { return 0.95f + SETUPMOD * setup_wings; }
  float CalcSetupSpeedMod() const { return 1.1f - SETUPMOD * setup_wings - SETUPMOD * setup_gears; }
  float CalcSetupAccelerationMod() const { return 0.95f + SETUPMOD * setup_gears; }
  /// What this car can do at a waypoint of that speed. Also sets `aii_groundModifier`.
  float CalcCarSpeedFromReference(float referenceSpeed);
  /// In world units.
  float CalcBreakingDistance(float targetSpeed) const;
  bool MustAllowToPass(const RacingAI& opponent) const;
  /// The nearest on the road; null for an empty list.
  RacingAI* GetClosestTrackPosition(std::span<RacingAI* const> list) const;

  // ---- Moving sideways (racing_ai_moves.cpp)

  /// The tag of the last move that was started.
  std::string_view lastMove;

  bool HasScapeLeft() const { return awarenessLeft->cars.empty(); }
  bool HasScapeRight() const { return awarenessRight->cars.empty(); }
  bool IsMoving() const { return _movement; }
  /// One move runs at a time: another that is started meanwhile does nothing. `tag` is a literal, for diagnostics.
  RoutineHandle Move(std::string_view tag, MoveType mt, float steerSpeed, bool abortOnObstruction, float distance);
  RoutineHandle Move(std::string_view tag, bool left, float steerSpeed, bool abortOnObstruction, float distance);
  RoutineHandle MoveRecenter(std::string_view tag, float steerSpeed, bool abortOnObstruction);
  RoutineHandle MoveAbort();
  Wait MoveWaitDone() const;

  std::vector<RacingAI*> CheckCollidingCars() const;
  bool IsColliding(const RacingAI& opponent) const;
  static bool IsCarInPathPositionRange(const RacingAI& ai, float position, float range);
  static bool IsCarInOffcenterRange(const RacingAI& ai, float xleft, float xright);

  // ---- Tyres and pit stops (racing_ai_pit_stop.cpp)

  std::vector<TireClass> tireOptions;
  /// What the player's cars start a dry race on.
  int startTires = kSoftTires;
  int currentTires = kSoftTires;
  int stopsMade = 0;
  /// Qualifying: the car has been sent out on a run.
  bool doQuali = false;
  /// A stop is requested or under way; the car is in the pit lane; it stands in its box.
  bool doPitstop = false;
  bool pitsEnter = false;
  bool pitsAtWork = false;
  /// The player's driver has asked for a stop and will not ask again before the next.
  bool stayOut = false;
  bool failPitEntry = false;

  /// Fits a new set at once.
  void ChangeTires(int type);
  TireClass& GetCurrentTires() { return tireOptions[currentTires]; }
  const TireClass& GetCurrentTires() const { return tireOptions[currentTires]; }
  int GetCurrentTiresIndex() const { return currentTires; }
  float CalcTireGrip() const;
  /// For each second.
  float CalcTireWear() const;

  /// The player's order to stop for those tyres; ignored when a stop is already ordered.
  void DoPitstopCommand(int tires);
  /// Too late once the car is in the pit lane.
  void CancelPitstop();

  // ---- Mistakes, failures and damage (racing_ai_trouble.cpp)

  /// Slowed by damage until the next stop.
  bool inTrouble = false;
  /// Retires at the next stop.
  bool criticalTrouble = false;
  bool frontWingLost = false;
  bool engineSmoking = false;
  bool calcMistake = false;
  /// How many `TireSmoke` there are for each `Wheel`.
  std::array<int, 4> vis_tyresmoke{};

  /// Each gives a severity.
  int OnHandleMistake(bool cornering) const;
  int OnHandleIncident(IndicentType type) const;
  /// The player never loses both cars.
  int ReturnCappedDNF(int s) const;

  void SetTroublePuncture(bool left, bool rear);
  void SetTroubleFrontWing();
  void SetTroubleEngineFailure();
  void SetupForDNF();
  void ReportContact(RacingAI& opponent, int severity, int opponentSeverity);

  // ---- Battle events (racing_ai_events.cpp)

  /// The event that this car leads, and another car's in which it takes part.
  std::shared_ptr<AIEvent> aii_event;
  std::shared_ptr<AIEvent> aii_slave;

  /// 1 to pass on the right, -1 on the left, 0 not at all.
  int CanOvertake(RacingAI& opponent);
  float GenerateWheelSpinStart() const;

 private:
  /// `lastWaypoint` before the first of a run.
  static constexpr int kNoWaypointYet = -2;

  void OnCreate() override;
  void Update() override;
  void PlaceOnGrid();
  void ApplyDNF();
  /// The driver's name, then `news`.
  void Announce(std::string_view news) const;
  float Wetness() const;
  bool IsRaining() const;

  void AdvanceTiming();
  void OnChangeWaypoint(int wp, float secondsAgo);
  void HeadFor(int waypoint);
  void OnLap(float secondsAgo);
  void OnSector(bool isLapFinal, bool isSectorFinal, float secondsAgo);
  const RaceSectorHistory* FastestLap() const;

  void SampleAI();
  void SampleRaw();
  float CalcSlipstreamModifier() const;
  float CalcDriverCornerModifier() const;
  float CalcDelayFullTrottleApex() const;
  /// Says whether the car has made room for a faster one.
  bool Steer();
  bool MakeRoom();
  void SetTargetSpeed(bool makingRoom);
  bool HasReachedBrakingPoint() const;
  void ApplyThrottleVariation(bool onStraight);
  void KeepDistance();

  Routine RunMove(MoveType mt, float steerSpeed, bool abortOnObstruction, float distance);
  Routine AbortMove();

  void CheckForPit();
  void AskForStop(std::string_view term);
  void RequestStop();
  void ExecutePitstopRequest(bool inPits);
  Routine PitStop(bool isInPits);
  Routine ReachPitEntry();
  Routine EnterPitLane();
  Routine DriveToBox();
  Routine Service();
  Routine WaitForQualiRun();
  Routine LeavePitLane();
  Routine PitstopFixer(int stopMadeStart);
  void TakeControls(bool forPitLane);
  int ChooseTires() const;
  bool HasPitLaneTraffic() const;

  Routine MistakeProcessing();
  void TestForFailure();
  void GetIntoTrouble();
  void RepairBodywork();

  void UpdateAIEvent();
  std::shared_ptr<AIEvent> GenerateAIEvent();
  std::shared_ptr<AIEvent> GenerateApexEvent();
  void OnStartAIEvent();
  void OnEndAIEvent();
  void ResetAfterEvent();
  Routine TerminateAIEvents();

  RaceManager* _manager = nullptr;
  TrackInfo* _track = nullptr;
  DriverAI* _driver = nullptr;
  WeatherSystem* _weather = nullptr;
  Ref<RaceMessages> _messages;

  /// The one ahead, and the last one passed: -1 after the last of a lap.
  int _waypoint = 0;
  int lastWaypoint = kNoWaypointYet;
  int frameInWaypoint = 0;

  /// 0 until it is drawn.
  float calc_startWheelSpin = 0;
  float calc_delayFullTrottleApex = 0;
  bool _movement = false;
  bool _movementAbort = false;
  RoutineHandle pitStopCR;
};

/// Makes two wheels of a car smoke for as long as it lives.
class TireSmoke {
 public:
  TireSmoke(RacingAI& car, Wheel first, Wheel second) : _car(&car), _wheels{first, second} { Count(1); }
  ~TireSmoke() { Count(-1); }
  TireSmoke(const TireSmoke&) = delete;
  TireSmoke& operator=(const TireSmoke&) = delete;

 private:
  void Count(int change) const {
    if (!_car) return;
    for (const Wheel wheel : _wheels) _car->vis_tyresmoke[static_cast<int>(wheel)] += change;
  }

  Ref<RacingAI> _car;
  std::array<Wheel, 2> _wheels;
};

}  // namespace pitwall
