/*
 * Manages the team's drivers: who sits in which seat, whose contract ends, and whom scouting can
 * find. GetDriverBySeat repairs the seat numbers before it looks, and CalcResourceConfig goes
 * through it to set the alerts. ScoutDrivers seeds the game's random generator, surveys the market
 * and draws the candidates; ClearScoutList moves the stored seed on. Contracts run out after a
 * completed turn, or at the season change for those held over.
 */
#include "career/groups/drivers_data.h"

#include <algorithm>
#include <cmath>

#include "career/groups/currencies_data.h"
#include "career/groups/managers_data.h"
#include "career/groups/player_data.h"
#include "career/groups/season_data.h"
#include "career/management_data.h"
#include "career/resources/calc_logic_util.h"
#include "career/resources/draws.h"
#include "career/resources/name_generator.h"
#include "career/resources/saturating.h"
#include "engine/core/stable_sort.h"

namespace pitwall {
namespace {

/// What the team's scouting can find.
struct Market {
  float lowestSkill;
  float highestSkill;
  int offered = 1;
  /// No scout, or no money: only the weak apply.
  bool weak = true;
};

Market SurveyMarket() {
  constexpr float kSkillPerLevel = 7.5f;
  const float base = ManagementData::Player().GetTalentBase(kSkillPerLevel);
  // A base of 20 gives skills from 9 to 25; without a scout, or deep in debt, these bounds and a
  // single weak offer are the result.
  Market market{.lowestSkill = base * 0.45f, .highestSkill = base + 5};

  const ManagerResource& scout = ManagementData::Managers().DriverScout;
  if (scout.vacancy || ManagementData::Currencies().AreFinancesBad()) return market;
  const float scouting = scout.Skill2.GetUnitAmount();
  market.weak = false;
  market.highestSkill =
      std::min(CalcLogicUtil::IncreaseScaledModifier(market.highestSkill, scouting, 100, 0.16f), 100.0f);
  // Whole-number division: a scaled 13 makes 3 offers, and the lower bound keeps at least one.
  market.offered = std::max(Saturate(CalcLogicUtil::IncreaseScaledModifier(10, scouting, 100, 3)) / 4, 1);
  return market;
}

void GenerateCandidate(DriverResource& driver, const Market& market, bool weak) {
  constexpr int kLastYoungAge = 22;
  constexpr float kYoungSkillShare = 0.8f;
  constexpr float kWeakSkillShare = 0.5f;
  constexpr float kWeakestSkill = 0.5f;
  constexpr float kWeakSalaryMarkup = 1.3f;

  // The draws follow the seed set in ScoutDrivers, so changing their number or order gives other
  // candidates for the same seed.
  driver.isMale = DrawInt(0, 99) > 24;
  driver.name = NameGenerator::GenerateHumanName(driver.isMale);
  driver.RandomizeRetirementAge();
  driver.age = DrawInt(16, 28);
  driver.seat = DriverResource::kNoSeat;
  driver.iconID = UIUtil::CreateRadomIconID(driver.isMale);
  // A weak candidate aged 20 keeps 0.8 times 0.5, or 0.4, of the market's bounds, so a highest
  // skill of 25 becomes 10.
  const float share = (driver.age <= kLastYoungAge ? kYoungSkillShare : 1) * (weak ? kWeakSkillShare : 1);
  driver.RandomizeSkills(market.lowestSkill * share, market.highestSkill * share, weak ? kWeakestSkill : 0);
  driver.SetUnitAmount(std::trunc(driver.GetSalaryIndication()) * (weak ? kWeakSalaryMarkup : 1));
}

}  // namespace

DriversData::DriversData() : CloudDataGroup("DriversData") {
  GenerateInitialDrivers();
  CalcResourceConfig();
}

void DriversData::GenerateInitialDrivers() {
  constexpr int kAge = 22;
  constexpr int kContractEnd = 6;
  constexpr float kSalary = 500;

  Driver1.name = NameGenerator::GenerateHumanName(true);
  Driver2.name = NameGenerator::GenerateHumanName(true);
  for (const int seat : {0, 1}) {
    DriverResource& driver = GetDriver(seat);
    driver.age = kAge;
    driver.RandomizeRetirementAge();
    driver.seat = seat;
    driver.iconID = UIUtil::CreateRadomIconID(true);
    driver.SetExpiresInTurn(kContractEnd);
    driver.SetUnitAmount(kSalary);
    driver.RandomizeSkills(6.5f, 8.1f);
  }
}

DriverResource* DriversData::FindSeat(int seat) const {
  const auto found = std::ranges::find(_drivers, seat, &DriverResource::seat);
  return found == _drivers.end() ? nullptr : *found;
}

DriverResource* DriversData::GetDriverBySeat(int seat) {
  PatchDriverSeats();
  return FindSeat(seat);
}

void DriversData::PatchDriverSeats() {
  if (!ManagementData::IsDataLoaded() || (FindSeat(0) && FindSeat(1))) return;
  std::vector<DriverResource*> seated;
  for (DriverResource* driver : _drivers) {
    if (driver->IsUnderContract() && driver->seat < GetDriverCount()) seated.push_back(driver);
  }
  if (seated.size() < 2) return;
  StableSort(seated, {}, &DriverResource::seat);
  // Two drivers both in seat 1 come out as 0 and 1, in the order of _drivers, since the sort is
  // stable.
  for (int seat = 0; DriverResource * driver : seated) driver->seat = seat++;
}

void DriversData::CalcResourceConfig() {
  for (DriverResource* driver : _drivers) {
    // The warning comes with one turn left, before EndExpiredContracts acts at 0.
    driver->ConfigAlerted(driver->IsUnderContract() && driver->GetRemainingTurns() <= 1);
  }
  // This has to follow the loop, which sets the alert of each driver and would switch off the one
  // given here to a free driver.
  if (GetDriverBySeat(0) && GetDriverBySeat(1)) return;
  if (DriverResource* vacant = FindSeat(DriverResource::kNoSeat)) vacant->ConfigAlerted(true);
}

std::span<DriverResource* const> DriversData::ScoutDrivers() {
  // The same seed gives the same list as long as the market is unchanged, so asking again does not
  // reroll it.
  Random::Game().Seed(_seedScoutDrivers);
  const Market market = SurveyMarket();
  for (int index = 0; DriverResource * candidate : _driversScouted.Make()) {
    candidate->includeOffer = index < market.offered;
    // The first candidate is weak even with a good scout, and is among the offers because offered
    // is at least 1.
    GenerateCandidate(*candidate, market, market.weak || index == 0);
    ++index;
  }
  return _driversScouted.Existing();
}

void DriversData::ClearScoutList() {
  Increase(_seedScoutDrivers);
  for (DriverResource* candidate : _driversScouted.Existing()) candidate->offerBlockedUntil = 0;
}

void DriversData::OnGameTurnFinalize() {
  for (DriverResource* driver : _drivers) {
    if (driver->IsUnderContract()) driver->ApplyExpenses();
  }
}

void DriversData::OnGameTurnCompleted() {
  CalcResourceConfig();
  // Whoever drove the last race stays in the final standings until the next season begins.
  if (!ManagementData::Season().IsSeasonCompleted()) EndExpiredContracts();
}

void DriversData::OnGameSeason() {
  // Contracts held over from the last race end first. Points are then cleared for every driver,
  // while only those under contract grow older.
  EndExpiredContracts();
  for (DriverResource* driver : _drivers) {
    driver->seasonPoints = 0;
    if (driver->IsUnderContract()) Increase(driver->age);
  }
}

void DriversData::EndExpiredContracts() {
  for (DriverResource* driver : _drivers) {
    if (driver->IsUnderContract() && driver->GetRemainingTurns() <= 0) driver->seat = DriverResource::kNoSeat;
  }
}

void DriversData::ListFields(StoredFields& field) {
  CloudDataGroup::ListFields(field);
  for (DriverResource* driver : _drivers) field(driver->GetResourceID(), *driver);
  field("seedScoutDrivers", _seedScoutDrivers);
}

}  // namespace pitwall
