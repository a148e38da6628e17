#include "playtest/team_manager.h"

#include "career/career.h"
#include "playtest/play.h"
#include "playtest/playtest.h"

namespace pitwall {
namespace {

/// What the team keeps in the bank for wages when it buys research.
constexpr float kCashReserve = 60000;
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

Result<> SignSponsors(Playtest& game) {
  PITWALL_TRY(Open(game, "sponsors"));
  while (game.CanClick("#find")) {
    PITWALL_TRY(Click(game, "#find", kStep));
    if (!game.CanClick("#sign")) break;
    PITWALL_TRY(Click(game, "#sign"));
  }
  return Close(game);
}

/// In an open view, hires the first candidate for each vacancy, which is as good as any the player could judge from
/// here: every post, but of the drivers' slots only the race seats, since reserves cost wages and never race.
Result<> FillTheVacancies(Playtest& game, bool reserves) {
  while (game.CanClick("#scout") && (reserves || !ManagementData::Drivers().GetDriverBySeat(1))) {
    PITWALL_TRY(Click(game, "#scout", kListSeconds));
    if (!game.CanClick("#renew")) break;
    PITWALL_TRY(Click(game, "#renew"));
    PITWALL_TRY(OfferTheMost(game));
  }
  return {};
}

/// Renews what ends soon, and fills the vacancies.
Result<> StaffThePosts(Playtest& game, std::string_view tile, bool reserves) {
  PITWALL_TRY(Open(game, tile));
  while (game.CanClick("#renew")) {
    PITWALL_TRY(Click(game, "#renew"));
    PITWALL_TRY(OfferTheMost(game));
  }
  PITWALL_TRY(FillTheVacancies(game, reserves));
  return Close(game);
}

Result<> TrainTheRaceDrivers(Playtest& game) {
  PITWALL_TRY(Open(game, "drivers"));
  for (int seat = 0; seat < 2; ++seat) {
    DriverResource* driver = ManagementData::Drivers().GetDriverBySeat(seat);
    if (!driver || driver->GetTrainingProgress().IsRunning()) continue;
    const std::string training = fmt::format("#training @{}", seat + 1);
    if (!game.CanClick(training)) continue;
    PITWALL_TRY(Click(game, training));
    // The skill in which the driver is weakest, as the screen lists them.
    const std::array<float, 5> skills{driver->SkillSpeed.GetUnitAmount(), driver->SkillOvertaking.GetUnitAmount(),
                                      driver->SkillStart.GetUnitAmount(), driver->SkillSmoothness.GetUnitAmount(),
                                      driver->SkillReliability.GetUnitAmount()};
    const auto weakest = std::ranges::min_element(skills) - skills.begin();
    PITWALL_TRY(Click(game, fmt::format("#train @{}", weakest + 1)));
  }
  return Close(game);
}

Result<> Research(Playtest& game) {
  // Opening the view is what brings a finished project's result to the car.
  PITWALL_TRY(Open(game, "research"));
  if (game.CanClick("#newProjects")) PITWALL_TRY(Click(game, "#newProjects"));
  CarDevData& car = ManagementData::CarDev();
  const bool running = std::ranges::any_of(car.GetProjects(), [](auto* project) { return project->IsRunning(); });
  const float cash = ManagementData::Currencies().SoftCurrency.GetUnitAmount();
  if (!running) {
    // The list shows the later slots first; buy the dearest that the team can spare.
    int listed = 0;
    for (int slot = car.GetProjectCount() - 1; slot >= 0; --slot) {
      ++listed;
      const CarResearchProject& project = *car.GetProjects()[slot];
      if (project.GetPurchasePrice() > cash - kCashReserve) continue;
      PITWALL_TRY(Click(game, fmt::format("#@@button@@ @{}", listed)));
      break;
    }
  }
  return Close(game);
}

}  // namespace

Result<> FillTheRaceSeats(Playtest& game) {
  PITWALL_TRY(Open(game, "drivers"));
  PITWALL_TRY(FillTheVacancies(game, false));
  return Close(game);
}

Result<> ManageTheTeam(Playtest& game) {
  // Once the season is over, the hub offers only the next one.
  if (ManagementData::Season().IsSeasonCompleted()) return {};
  PITWALL_TRY(SignSponsors(game));
  PITWALL_TRY(StaffThePosts(game, "drivers", false));
  PITWALL_TRY(StaffThePosts(game, "managers", true));
  PITWALL_TRY(TrainTheRaceDrivers(game));
  PITWALL_TRY(Research(game));
  game.Wait(1);
  return {};
}

}  // namespace pitwall
