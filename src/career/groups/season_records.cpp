/*
 * Books race points into the season's records, finds the player's place in a standings list, and
 * lists the fields of the records for storage. A driver reaches its team through a back pointer,
 * so points given to a driver land in both records, and for the player's team in the career roster
 * as well. The field keys must match data that is already stored.
 */
#include "career/groups/season_records.h"

#include <algorithm>

#include "career/groups/drivers_data.h"
#include "career/management_data.h"
#include "career/resources/saturating.h"
#include "framework/analytics/event_tracking.h"

namespace pitwall {
namespace {

// Returns the first match, so the list must be sorted best first: with the player's drivers at
// indexes 3 and 8 the answer is 4. An empty list, or one without the player, gives nullopt.
template <class Record, class IsPlayer>
std::optional<int> FirstPosition(std::span<Record* const> standings, IsPlayer isPlayer) {
  const auto found = std::ranges::find_if(standings, isPlayer);
  if (found == standings.end()) return std::nullopt;
  return static_cast<int>(found - standings.begin()) + 1;
}

}  // namespace

std::optional<int> PlayerPosition(std::span<TeamInfo* const> standings) {
  return FirstPosition(standings, &TeamInfo::isPlayer);
}

std::optional<int> PlayerPosition(std::span<DriverInfo* const> standings) {
  return FirstPosition(standings, &DriverInfo::IsPlayerDriver);
}

bool DriverInfo::IsPlayerDriver() const { return team->isPlayer; }

void DriverInfo::AssignPoints(int points) {
  // Team figures are added to because both drivers score into them: 25 and 18 raise them by 43.
  Increase(team->seasonPoints, points);
  Increase(team->lastRacePoints, points);
  Increase(seasonPoints, points);
  lastRacePoints = points;
  if (!IsPlayerDriver()) return;

  // The seat follows from the record's address inside its team, so a copy of the record would pass
  // for the second seat.
  const bool firstSeat = this == &team->driver1;
  DriverResource* driver = ManagementData::Drivers().GetDriverBySeat(firstSeat ? 0 : 1);
  EventTracking::TrackAssestion(driver != nullptr, firstSeat ? "AssignPoints564" : "AssignPoints569");
  if (driver) Increase(driver->seasonPoints, points);
}

void DriverInfo::ListFields(StoredFields& field) {
  field("name", name);
  field("isMale", isMale);
  field("skillSpeed", skillSpeed);
  field("skillOvertaking", skillOvertaking);
  field("skillStart", skillStart);
  field("skillReliability", skillReliability);
  field("skillSmoothness", skillSmoothness);
  field("seasonPoints", seasonPoints);
  field("lastRaceResult", lastRaceResult);
  field("lastRacePoints", lastRacePoints);
}

void TeamInfo::ListFields(StoredFields& field) {
  field("name", name);
  field("color", color);
  field("isPlayer", isPlayer);
  field("perfTopSpeed", perfTopSpeed);
  field("perfGrip", perfGrip);
  field("perfBreaking", perfBreaking);
  field("perfAcceleration", perfAcceleration);
  field("perfTireEndurance", perfTireEndurance);
  field("perfReliability", perfReliability);
  field("seasonPoints", seasonPoints);
  field("lastRacePoints", lastRacePoints);
  // Drivers are stored nested in their team. Their pointer back is set at construction and
  // therefore not listed.
  field("driver1", driver1);
  field("driver2", driver2);
}

void RaceInfo::ListFields(StoredFields& field) {
  field("name", name);
  field("country", country);
  field("trackID", trackID);
  field("prizeMoneyPerPoint", prizeMoneyPerPoint);
}

void ChampionshipInfo::ListFields(StoredFields& field) {
  field("name", name);
  field("logo", logo);
  field("requiredLevel", requiredLevel);
  field("dataVersion", dataVersion);
  field("dataID", dataID);
}

}  // namespace pitwall
