#pragma once

// The records of a season. The backend delivers championships in the same form in which they are stored.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "career/resources/stored_fields.h"
#include "engine/core/obscured.h"

namespace pitwall {

struct TeamInfo;

/// A driver of the season. Skills run from 0 to 100.
struct DriverInfo {
  explicit DriverInfo(TeamInfo& team) : team(&team) {}

  TeamInfo& GetTeam() const { return *team; }
  bool IsPlayerDriver() const;
  /// Awards one race's points to the driver and the team, and to the player's roster too.
  void AssignPoints(int points);
  void ListFields(StoredFields& field);

  TeamInfo* const team;
  std::string name;
  bool isMale = false;
  Obscured<float> skillSpeed;
  Obscured<float> skillOvertaking;
  Obscured<float> skillStart;
  Obscured<float> skillReliability;
  Obscured<float> skillSmoothness;
  Obscured<int> seasonPoints;
  /// The finishing position; 1 is the winner.
  Obscured<int> lastRaceResult;
  Obscured<int> lastRacePoints;
  /// The key of `SeasonData::GetCustomSortedDriverInfo`. Not stored.
  float customFloat = 0;
  /// Not stored.
  int playerSeat = 0;
};

/// A team of the season. Ratings run from 0 to 100; the player's car has its own in `CarDevData`.
struct TeamInfo {
  TeamInfo() = default;
  // The drivers point back at their team.
  TeamInfo(const TeamInfo&) = delete;
  TeamInfo& operator=(const TeamInfo&) = delete;

  void ListFields(StoredFields& field);

  std::string name;
  /// The car style.
  std::int64_t color = 0;
  bool isPlayer = false;
  Obscured<float> perfTopSpeed;
  Obscured<float> perfGrip;
  Obscured<float> perfBreaking;
  Obscured<float> perfAcceleration;
  Obscured<float> perfTireEndurance;
  Obscured<float> perfReliability;
  Obscured<int> seasonPoints;
  Obscured<int> lastRacePoints;
  DriverInfo driver1{*this};
  DriverInfo driver2{*this};
};

/// A race of the calendar.
struct RaceInfo {
  void ListFields(StoredFields& field);

  std::string name;
  std::string country;
  /// The name of the track's scene.
  Obscured<std::string> trackID;
  Obscured<int> prizeMoneyPerPoint;
};

/// An entry of the list of championships.
struct ChampionshipInfo {
  /// The latest form of season definition that this game can read.
  static constexpr int kSupportedDataVersion = 4;

  void ListFields(StoredFields& field);

  std::string name;
  std::string logo;
  Obscured<int> requiredLevel = 1;
  int dataVersion = 1;
  /// The backend's global entity that holds the season definition.
  Obscured<std::string> dataID;
};

/// The place, from 1, of the player's team or of its better driver in a sorted list.
std::optional<int> PlayerPosition(std::span<TeamInfo* const> standings);
std::optional<int> PlayerPosition(std::span<DriverInfo* const> standings);

}  // namespace pitwall
