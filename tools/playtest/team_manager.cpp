#include "playtest/team_manager.h"

#include <type_traits>

#include "career/career.h"
#include "career/resources/calc_logic_util.h"
#include "playtest/play.h"
#include "playtest/playtest.h"

namespace pitwall {
namespace {

/// The team keeps this many races of wages in the bank before it spends on research and the factory.
constexpr float kRacesOfWagesInReserve = 4;
/// Better people come first: for them it keeps only this many.
constexpr float kRacesOfWagesForPeople = 2;
/// A candidate replaces someone under contract only when clearly better: by this share of the skills, at least.
constexpr float kBetterBy = 0.15f;
constexpr float kStep = 0.5f;
/// Candidates come one by one.
constexpr float kListSeconds = 3;

Result<> Click(Playtest& game, std::string_view target, float wait = kStep) {
  PITWALL_TRY(game.Click(target));
  game.Wait(wait);
  return {};
}

/// From the idle hub: an offer or message that opened by itself between two views is closed first.
Result<> Open(Playtest& game, std::string_view tile) {
  PITWALL_TRY(PlayToHub(game));
  return Click(game, fmt::format("#{}", tile));
}

/// Back to the main view; a list of candidates first goes back to the team's own.
Result<> Close(Playtest& game) {
  while (game.CanClick("#close")) PITWALL_TRY(Click(game, "#close"));
  return {};
}

/// The highest salary and the longest contract are never refused.
Result<> OfferTheMost(Playtest& game) {
  for (const char* target : {"#s2", "#l2", "#offer"}) PITWALL_TRY(Click(game, target));
  return {};
}

float Cash() { return ManagementData::Currencies().SoftCurrency.GetUnitAmount(); }
std::int64_t Turn() { return ManagementData::Season().GetCurrentTurn(); }

bool RaceSeatsHeld() {
  DriversData& drivers = ManagementData::Drivers();
  return drivers.GetDriverBySeat(0) && drivers.GetDriverBySeat(1);
}

/// What the team pays every race to the people it employs.
float WageBill() {
  float wages = static_cast<float>(ManagementData::FacilitiesStaff().Staff.GetExpenses());
  for (const DriverResource* driver : ManagementData::Drivers().GetDrivers()) {
    if (driver->seat >= 0) wages += static_cast<float>(driver->GetExpenses());
  }
  for (const ManagerResource* manager : ManagementData::Managers().GetManagers()) {
    if (!manager->vacancy) wages += static_cast<float>(manager->GetExpenses());
  }
  return wages;
}

/// What may be spent once the reserve for `wages` is kept back.
float Spare(float wages = WageBill()) { return Cash() - kRacesOfWagesInReserve * wages; }
float SpareForPeople(float wages = WageBill()) { return Cash() - kRacesOfWagesForPeople * wages; }

/// What is left for the factory once the next research project is paid for too: one of four races at this level.
float SpareForTheFactory(float wages) {
  constexpr float kProjectPerLevelCost = 4 * 12500;
  return Spare(wages) - kProjectPerLevelCost * CalcLogicUtil::GetCostMultiplier(true);
}

/// Skills as the screens show them, summed.
float Rating(const DriverResource& driver) {
  return driver.SkillSpeed.GetUnitAmount() + driver.SkillOvertaking.GetUnitAmount() +
         driver.SkillStart.GetUnitAmount() + driver.SkillSmoothness.GetUnitAmount() +
         driver.SkillReliability.GetUnitAmount();
}
float Rating(const ManagerResource& manager) { return manager.Skill1.GetUnitAmount() + manager.Skill2.GetUnitAmount(); }

/// A candidate of the list on screen, with its place among the list's rows counted from 1; 0 for none.
template <class Person>
struct Pick {
  int row = 0;
  const Person* person = nullptr;
};

/// The candidate that a player would pick: the best rated of those who would talk, at a salary the team can pay.
template <class Person>
Pick<Person> BestCandidate(std::string_view stem, int count, float spare) {
  Pick<Person> pick;
  int row = 0;
  for (int i = 1; i <= count; ++i) {
    const auto* candidate = dynamic_cast<const Person*>(AbstractResource::FindResource(fmt::format("{}{}", stem, i)));
    if (!candidate) break;
    if constexpr (std::is_same_v<Person, DriverResource>) {
      if (!candidate->includeOffer) continue;
    }
    ++row;
    if (Turn() < candidate->offerBlockedUntil) continue;
    // The first pick is taken whatever its salary: a post or seat that stays empty costs more.
    if (pick.person && kRacesOfWagesForPeople * candidate->GetSalaryIndication() > spare) continue;
    if (!pick.person || Rating(*candidate) > Rating(*pick.person)) pick = {row, candidate};
  }
  return pick;
}

Result<> Hire(Playtest& game, int row) {
  PITWALL_TRY(Click(game, fmt::format("#renew @{}", row)));
  return OfferTheMost(game);
}

Result<> SignSponsors(Playtest& game) {
  PITWALL_TRY(Open(game, "sponsors"));
  while (game.CanClick("#find")) {
    PITWALL_TRY(Click(game, "#find", kStep));
    if (!game.CanClick("#sign")) break;
    PITWALL_TRY(Click(game, "#sign"));
  }
  return Close(game);
}

/// In the open drivers view, fills the empty race seats with the best candidates that the team can pay.
Result<> FillTheRaceSeats(Playtest& game, bool choosy) {
  while (game.CanClick("#scout") && !RaceSeatsHeld()) {
    PITWALL_TRY(Click(game, "#scout", kListSeconds));
    const Pick<DriverResource> pick =
        choosy ? BestCandidate<DriverResource>("DriverScout", 10, SpareForPeople()) : Pick<DriverResource>{1};
    if (pick.row == 0 || !game.CanClick(fmt::format("#renew @{}", pick.row))) break;
    PITWALL_TRY(Hire(game, pick.row));
  }
  return {};
}

/// Puts a candidate who beats the weaker race driver clearly into that seat, and lets the old one go, when the team
/// can pay the early release. Scouts for a reserve place to see the list; ends back on the team's own list.
Result<> UpgradeADriver(Playtest& game) {
  DriversData& drivers = ManagementData::Drivers();
  if (!RaceSeatsHeld() || !game.CanClick("#scout")) return {};
  const int weaker = Rating(*drivers.GetDriverBySeat(0)) < Rating(*drivers.GetDriverBySeat(1)) ? 0 : 1;
  const DriverResource& leaving = *drivers.GetDriverBySeat(weaker);
  const float penalty = leaving.GetEarlyReleasePenalty();

  PITWALL_TRY(Click(game, "#scout", kListSeconds));
  const Pick<DriverResource> pick = BestCandidate<DriverResource>("DriverScout", 10, SpareForPeople() - penalty);
  if (!pick.person || Rating(*pick.person) < Rating(leaving) * (1 + kBetterBy) ||
      SpareForPeople(WageBill() + pick.person->GetSalaryIndication()) < penalty) {
    return Close(game);
  }
  // Into the reserve place, then into the race seat; the one it replaces is let go.
  PITWALL_TRY(Hire(game, pick.row));
  constexpr int kReserveRow = 3;
  PITWALL_TRY(Click(game, fmt::format("#swap @{}", weaker + 1)));
  PITWALL_TRY(Click(game, fmt::format("#swapTarget @{}", kReserveRow)));
  PITWALL_TRY(Click(game, fmt::format("#fire @{}", kReserveRow)));
  return Click(game, "#fireConfirm");
}

Result<> RenewAll(Playtest& game) {
  while (game.CanClick("#renew")) {
    PITWALL_TRY(Click(game, "#renew"));
    PITWALL_TRY(OfferTheMost(game));
  }
  return {};
}

/// Renews the race drivers whose contracts end soon, fills the race seats and takes a clearly better driver when the
/// list has one. Reserves cost wages and never race, so their places stay empty.
Result<> StaffTheSeats(Playtest& game) {
  PITWALL_TRY(Open(game, "drivers"));
  PITWALL_TRY(RenewAll(game));
  PITWALL_TRY(FillTheRaceSeats(game, true));
  PITWALL_TRY(UpgradeADriver(game));
  return Close(game);
}

/// Someone in post whom the candidates of this level would leave far behind: they lie from 5 to 10 points a level.
bool Outgrown(const ManagerResource& manager) {
  const float level = static_cast<float>(ManagementData::Player().level);
  constexpr float kWorthKeeping = 0.7f;
  return Rating(manager) < kWorthKeeping * 2 * (10 * level + 5);
}

/// Lets go the managers whom the level has outgrown, renews the others and fills every post with the best candidate.
Result<> StaffThePosts(Playtest& game) {
  PITWALL_TRY(Open(game, "managers"));
  int row = 0;
  for (const ManagerResource* manager : ManagementData::Managers().GetManagers()) {
    if (manager->vacancy) continue;
    ++row;
    if (!Outgrown(*manager) || SpareForPeople() < manager->GetEarlyReleasePenalty()) continue;
    PITWALL_TRY(Click(game, fmt::format("#fire @{}", row)));
    PITWALL_TRY(Click(game, "#fireConfirm"));
    --row;
  }
  PITWALL_TRY(RenewAll(game));
  const std::array<const char*, 3> stems{"ManagerScoutTD", "ManagerScoutCD", "ManagerScoutDC"};
  for (const ManagerResource* manager : ManagementData::Managers().GetManagers()) {
    if (!manager->vacancy || !game.CanClick("#scout")) continue;
    // The first empty post in the list is this one.
    PITWALL_TRY(Click(game, "#scout", kListSeconds));
    const int type = static_cast<int>(manager->managementType);
    const Pick<ManagerResource> pick = BestCandidate<ManagerResource>(stems[type], 5, SpareForPeople());
    if (pick.row == 0 || !game.CanClick(fmt::format("#renew @{}", pick.row))) break;
    PITWALL_TRY(Hire(game, pick.row));
  }
  return Close(game);
}

Result<> TrainTheRaceDrivers(Playtest& game) {
  PITWALL_TRY(Open(game, "drivers"));
  DriversData& drivers = ManagementData::Drivers();
  const auto training = [&](int seat) {
    DriverResource* driver = drivers.GetDriverBySeat(seat);
    return driver && driver->GetTrainingProgress().IsRunning();
  };
  for (int seat = 0; seat < 2; ++seat) {
    DriverResource* driver = drivers.GetDriverBySeat(seat);
    if (!driver || training(seat)) continue;
    // While a driver trains, its row shows the training's timer in place of the button.
    const int above = seat > 0 && !training(0) ? 1 : 0;
    const std::string button = fmt::format("#training @{}", above + 1);
    if (!game.CanClick(button)) continue;
    PITWALL_TRY(Click(game, button));
    // The skill in which the driver is weakest, as the screen lists them.
    const std::array<float, 5> skills{driver->SkillSpeed.GetUnitAmount(), driver->SkillOvertaking.GetUnitAmount(),
                                      driver->SkillStart.GetUnitAmount(), driver->SkillSmoothness.GetUnitAmount(),
                                      driver->SkillReliability.GetUnitAmount()};
    const auto weakest = std::ranges::min_element(skills) - skills.begin();
    PITWALL_TRY(Click(game, fmt::format("#train @{}", weakest + 1)));
  }
  return Close(game);
}

/// What a project is worth to a player who reads its row: the change it promises, side effect included.
float Promise(const CarResearchProject& project) {
  return project.GetEstimatedChange1() + project.GetEstimatedChange2();
}

Result<> Research(Playtest& game) {
  // Opening the view is what brings a finished project's result to the car.
  PITWALL_TRY(Open(game, "research"));
  if (game.CanClick("#newProjects")) PITWALL_TRY(Click(game, "#newProjects"));
  CarDevData& car = ManagementData::CarDev();
  const bool running = std::ranges::any_of(car.GetProjects(), [](auto* project) { return project->IsRunning(); });
  if (!running) {
    // Only one project runs at a time, so the best is the one that does most each race. The list shows the later
    // slots first.
    int listed = 0;
    int best = 0;
    float bestPerRace = 0;
    for (int slot = car.GetProjectCount() - 1; slot >= 0; --slot) {
      ++listed;
      const CarResearchProject& project = *car.GetProjects()[slot];
      const float perRace = Promise(project) / static_cast<float>(std::max<int>(project.ProjectInfo.devTurns, 1));
      if (project.GetPurchasePrice() > Spare() || perRace <= bestPerRace) continue;
      best = listed;
      bestPerRace = perRace;
    }
    if (best > 0) PITWALL_TRY(Click(game, fmt::format("#@@button@@ @{}", best)));
  }
  return Close(game);
}

/// The next floor once the staff fill the building, and as many staff as the team can keep paying; when the money
/// runs short, the newest staff go first.
Result<> BuildAndHire(Playtest& game) {
  FacilitiesStaffData& factory = ManagementData::FacilitiesStaff();
  const float unitWage = static_cast<float>(FacilitiesStaffData::STAFF_UNIT_PRICE) *
                         static_cast<float>(static_cast<std::int64_t>(ManagementData::Player().level));
  const int places = static_cast<int>(factory.Staff.GetMaxRange());
  const bool hire = factory.GetStaffCount() < places && SpareForTheFactory(WageBill() + unitWage) > 0;
  const bool build = factory.GetStaffCount() >= places && factory.Facilities.IsIdle() &&
                     SpareForTheFactory(WageBill() + unitWage * FacilitiesStaffData::STAFF_PER_FACILITY) >
                         static_cast<float>(factory.Facilities.GetPurchasePrice());
  const bool layOff =
      Cash() < kRacesOfWagesInReserve * WageBill() / 2 && factory.GetStaffCount() > FacilitiesStaffData::START_STAFF;
  if (!hire && !build && !layOff) return {};

  PITWALL_TRY(Open(game, "facilities"));
  if (build && game.CanClick("#@@button@@")) PITWALL_TRY(Click(game, "#@@button@@"));
  while (hire && factory.GetStaffCount() < places && SpareForTheFactory(WageBill() + unitWage) > 0) {
    if (!game.CanClick("#more")) break;
    PITWALL_TRY(Click(game, "#more", 0.1f));
  }
  while (layOff && factory.GetStaffCount() > FacilitiesStaffData::START_STAFF &&
         Cash() < kRacesOfWagesInReserve * WageBill() / 2) {
    PITWALL_TRY(Click(game, "#fewer", 0.1f));
  }
  return Close(game);
}

}  // namespace

Result<> FillTheRaceSeats(Playtest& game) {
  PITWALL_TRY(Open(game, "drivers"));
  PITWALL_TRY(FillTheRaceSeats(game, false));
  return Close(game);
}

Result<> ManageTheTeam(Playtest& game) {
  // Once the season is over, the hub offers only the next one.
  if (ManagementData::Season().IsSeasonCompleted()) return {};
  PITWALL_TRY(SignSponsors(game));
  PITWALL_TRY(StaffTheSeats(game));
  PITWALL_TRY(StaffThePosts(game));
  PITWALL_TRY(TrainTheRaceDrivers(game));
  PITWALL_TRY(Research(game));
  PITWALL_TRY(BuildAndHire(game));
  game.Wait(1);
  return {};
}

}  // namespace pitwall
