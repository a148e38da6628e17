#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "career/groups/season_records.h"
#include "engine/scene/object.h"
#include "race/sim/race_partners.h"

namespace pitwall {

class RacingTeam;

/// The race that the career has asked for. It outlasts the loads of the track scene. `Slot<PreparedRace>()`.
struct PreparedRace {
  /// Within the season; -1 for none.
  int race = -1;
  std::optional<RaceInfo> raceInfo;
};

/// The one place where career and race meet: it builds the field from the season and writes the result back. A track
/// that is opened with no race prepared gets a test field.
class ManagementDataBridge : public Component, public RaceOrganiser {
 public:
  static void Describe(TypeInfo& type);

  /// Gives the name of the track's scene.
  static std::string PrepareSimulator(int raceSeason, int racesInSeason, std::int64_t turn, const RaceInfo& raceInfo,
                                      std::string_view parameters);
  /// From a rating of 0 to 100 to a factor around 1.
  static float CalcMgtToAI(float mgtVal) { return 0.95f + 0.001f * mgtVal; }

  /// Inactive objects with a `RacingAI` and with a `RacingTeam`.
  Ref<Object> carTemplate;
  Ref<Object> teamTemplate;
  bool inTrackTestMode = false;
  bool raceCompleted = false;

  Result<> OnInit() override;
  void OnQualificationComplete() {}
  void OnRaceComplete(std::span<RacingAI* const> results) override;
  void OnRaceQuit() override;
  bool InTrackTestMode() const override { return inTrackTestMode; }
  bool HasRaceInProgress() const { return false; }

  Result<> Validate() const override;

 private:
  void OnDestroy() override;

  Result<> InitFromManager(Object& carsRoot, Object& teamsRoot);
  void InitForTest(Object& carsRoot, Object& teamsRoot);
  RacingTeam& CreateTeamAI(Object& root, int carStyle, bool isPlayer) const;
  RacingAI& CreateCarAI(Object& root, int pitSlot, int carStyle) const;
  static void InitCar(RacingAI& ai, const DriverInfo& di, bool firstSeat);
  static void RaceResultToManagement(std::span<RacingAI* const> results);
};

}  // namespace pitwall
