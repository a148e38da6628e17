/*
 * Runs the season on a single turn counter: the next race is the distance between the current turn
 * and the turn on which the season started. The player's team is the first record, and it is
 * refreshed from the profile and the roster whenever a team or driver list is requested, so those
 * lists show the current state. Sorting reorders pointers and leaves the records in place. Prize
 * money is booked while the counter still points at the race just driven.
 */
#include "career/groups/season_data.h"

#include <algorithm>
#include <functional>

#include "career/groups/drivers_data.h"
#include "career/groups/finance_data.h"
#include "career/groups/player_data.h"
#include "career/management_data.h"
#include "career/resources/saturating.h"
#include "engine/core/stable_sort.h"
#include "engine/core/strings.h"
#include "framework/analytics/event_tracking.h"
#include "framework/settings/zp_settings.h"

namespace pitwall {
namespace {

// Ties keep the incoming order, and the player's team comes first in it, so a player level on
// points with a rival ranks ahead.
template <class Record, class Order, class Key>
std::vector<Record*> Sorted(std::vector<Record*> records, Order order, Key key) {
  StableSort(records, order, key);
  return records;
}

// The lookup can itself move a reserve driver into an empty seat, so building a list may change
// the roster. For a free seat the name and points are emptied, while the skills and the seat
// number stay as they were.
void CopyFromRoster(DriverInfo& info, int seat) {
  const DriverResource* driver = ManagementData::Drivers().GetDriverBySeat(seat);
  info.name = driver ? driver->name : "";
  info.seasonPoints = driver ? driver->seasonPoints : 0;
  if (!driver) return;
  info.skillSpeed = driver->SkillSpeed.GetUnitAmount();
  info.skillOvertaking = driver->SkillOvertaking.GetUnitAmount();
  info.skillStart = driver->SkillStart.GetUnitAmount();
  info.skillReliability = driver->SkillReliability.GetUnitAmount();
  info.skillSmoothness = driver->SkillSmoothness.GetUnitAmount();
  info.playerSeat = seat;
}

}  // namespace

SeasonData::SeasonData() : CloudDataGroup("SeasonData") {
  _nextRaceTimer.Config(0, 0, PRICE_HURRY_RACE, TIME_WAIT_RACE);
}

// The setting is searched for the word, so one value can name several occasions. Its default,
// "race", asks for a wait after races but not after quitting.
bool SeasonData::WaitsFor(std::string_view occasion) {
  return Contains(zpSettings::GetVariable("raceTimer", "race"), occasion);
}

void SeasonData::NextTurn() {
  Increase(_currentTurn);
  if (WaitsFor("race")) _nextRaceTimer.Purchase();
}

void SeasonData::OnRaceQuit() {
  EventTracking::NotifyQuitRace();
  if (!WaitsFor("quit")) return;
  // Resetting first makes the full wait start again, even when one is already running.
  _nextRaceTimer.Reset();
  _nextRaceTimer.Purchase();
  Cache();
}

// With a start at turn 20 and 10 races, turn 23 gives race 3 and turn 30 gives -1. A turn before
// the start gives -1 as well.
int SeasonData::GetNextRaceNumber() const {
  const std::int64_t number = SaturatingSubtract(GetCurrentTurn(), _seasonStartTurn);
  return number >= 0 && number < std::ssize(_races) ? static_cast<int>(number) : -1;
}

const RaceInfo* SeasonData::GetNextRace() const { return IsSeasonCompleted() ? nullptr : &_races[GetNextRaceNumber()]; }

void SeasonData::AssignPlayerData() {
  if (_teams.empty()) return;
  const PlayerData& player = ManagementData::Player();
  TeamInfo& team = _teams.front();
  team.name = player.teamName.empty() ? PlayerData::kDefaultTeamName : player.teamName;
  team.color = player.teamColor;
  team.isPlayer = true;
  // Needs the colour assigned above, since rivals are compared with the first team's.
  KeepStyleForPlayer();
  CopyFromRoster(team.driver1, 0);
  CopyFromRoster(team.driver2, 1);
}

// The race pairs cars with teams by their style, so a rival in the player's takes one that nobody has.
void SeasonData::KeepStyleForPlayer() {
  // Skipping the first team requires that there is one; the caller has checked this.
  for (auto rival = _teams.begin() + 1; rival != _teams.end(); ++rival) {
    if (rival->color != _teams.front().color) continue;
    // Takes the lowest free number: with styles 1, 0, 1, 2 the third team gets 3. There are no
    // more styles in use than teams, so the search ends. The new style is kept in the record and
    // stays if the player changes colour later.
    std::int64_t style = 0;
    while (std::ranges::count(_teams, style, &TeamInfo::color) > 0) ++style;
    rival->color = style;
  }
}

std::vector<DriverInfo*> SeasonData::GetAllDriverInfo() {
  AssignPlayerData();
  std::vector<DriverInfo*> drivers;
  // Team by team, so the drivers of team 2, counted from 0, have the indices 4 and 5.
  for (TeamInfo& team : _teams) drivers.insert(drivers.end(), {&team.driver1, &team.driver2});
  return drivers;
}

std::vector<TeamInfo*> SeasonData::GetSortedTeamInfo(bool forLastRace) {
  AssignPlayerData();
  std::vector<TeamInfo*> teams;
  teams.reserve(_teams.size());
  for (TeamInfo& team : _teams) teams.push_back(&team);
  return Sorted(std::move(teams), std::greater<int>(),
                forLastRace ? &TeamInfo::lastRacePoints : &TeamInfo::seasonPoints);
}

std::vector<DriverInfo*> SeasonData::GetSortedDriverInfo() {
  return Sorted(GetAllDriverInfo(), std::greater<int>(), &DriverInfo::seasonPoints);
}

std::vector<DriverInfo*> SeasonData::GetResultSortedDriverInfo() {
  // Ascending, unlike the points lists, because the lowest result is the best place.
  return Sorted(GetAllDriverInfo(), std::less<int>(), &DriverInfo::lastRaceResult);
}

std::vector<DriverInfo*> SeasonData::GetCustomSortedDriverInfo() {
  return Sorted(GetAllDriverInfo(), std::greater<float>(), &DriverInfo::customFloat);
}

void SeasonData::ClearLastRacePoints() {
  for (TeamInfo& team : _teams) team.lastRacePoints = team.driver1.lastRacePoints = team.driver2.lastRacePoints = 0;
}

void SeasonData::OnGameTurnFinalize() {
  // Must run before the turn advances, or the money would be worked out and booked for the
  // following race, and the last race would pay nothing.
  const RaceInfo* race = GetNextRace();
  if (!race) return;
  int points = 0;
  for (const DriverInfo* driver : GetAllDriverInfo()) {
    if (driver->IsPlayerDriver()) Increase(points, driver->lastRacePoints);
  }
  // Both drivers' points are added first: 25 and 18 points at 1000 each pay 43000.
  ManagementData::Finance().Book(SaturatingMultiply(points, race->prizeMoneyPerPoint), FinancialRecordType::PrizeMoney);
}

// The turn counter and the season's start are left alone here.
void SeasonData::OnClear() {
  _teams.clear();
  _races.clear();
}

void SeasonData::ListFields(StoredFields& field) {
  CloudDataGroup::ListFields(field);
  field("teams", _teams);
  field("races", _races);
  field("currentTurn", _currentTurn);
  field("seasonStartTurn", _seasonStartTurn);
  field("nextRaceTimer", _nextRaceTimer);
}

}  // namespace pitwall
