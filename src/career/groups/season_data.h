#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "career/cloud/cloud_data_group.h"
#include "career/cloud/data_error.h"
#include "career/groups/game_logic.h"
#include "career/groups/season_records.h"
#include "career/resources/timed_resource.h"

namespace pitwall {

/// The running season's teams and calendar, and the career's turn counter. One turn is one race weekend.
/// The lists that it hands out point at live records, which last until the next set-up or import.
class SeasonData final : public CloudDataGroup, public IGameLogic {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  static constexpr int PRICE_HURRY_RACE = 10;
  static constexpr int TIME_WAIT_RACE = 10800;

  SeasonData();

  bool IsSeasonDataReady() const { return !_teams.empty(); }
  /// An empty calendar counts as completed.
  bool IsSeasonCompleted() const { return GetNextRaceNumber() < 0; }
  /// The races completed over the whole career: the clock of contracts and research.
  std::int64_t GetCurrentTurn() const { return _currentTurn; }
  void NextTurn();
  /// When the player leaves a race before its end.
  void OnRaceQuit();

  const std::vector<RaceInfo>& GetAllRaces() const { return _races; }
  /// From 0; -1 once the season is completed.
  int GetNextRaceNumber() const;
  /// Null once the season is completed.
  const RaceInfo* GetNextRace() const;
  TimedResource& GetNextRaceTimer() { return _nextRaceTimer; }

  /// Two for each team, the player's first. The index is the car's pit slot in the race.
  std::vector<DriverInfo*> GetAllDriverInfo();
  // In every sorted list, ties keep the order of the teams.
  std::vector<TeamInfo*> GetSortedTeamInfo(bool forLastRace);
  std::vector<DriverInfo*> GetSortedDriverInfo();
  std::vector<DriverInfo*> GetResultSortedDriverInfo();
  std::vector<DriverInfo*> GetCustomSortedDriverInfo();
  void ClearLastRacePoints();

  /// The backend's championships, unfiltered.
  static void FetchChampionships(std::function<void(const std::vector<ChampionshipInfo>&)> succeeded,
                                 DataError::Callback failed);
  /// The list in the backend's reply to `FetchChampionships`.
  static Result<std::vector<ChampionshipInfo>> ReadChampionships(std::string_view reply);
  /// Succeeds only with a definition that `InitSeasonData` will accept.
  void FetchChampionshipData(const ChampionshipInfo& championship, TextCallback succeeded, DataError::Callback failed);
  void ClearSeasonData();
  /// Starts the season that the definition describes. One that is unfit leaves the career as it was.
  void InitSeasonData(std::string_view jsonChampionship, const TextCallback& succeeded,
                      const DataError::Callback& failed);

  void OnGameTurnFinalize() override;
  void ListFields(StoredFields& field) override;

 private:
  void OnClear() override;
  /// Brings the first team up to date with the player's profile and roster.
  void AssignPlayerData();
  void KeepStyleForPlayer();
  /// Whether the setting asks for a wait after a "race", after a "quit" or before a "season".
  static bool WaitsFor(std::string_view occasion);
  Result<> CheckDefinition(std::string_view text) const;

  /// The first is the player's.
  std::deque<TeamInfo> _teams;
  std::vector<RaceInfo> _races;
  Obscured<std::int64_t> _currentTurn;
  Obscured<std::int64_t> _seasonStartTurn;
  TimedResource _nextRaceTimer{"Season.NextRace"};
};

}  // namespace pitwall
