/*
 * Gathers a team's cars from the field and lets AI teams gamble late in the race. ClaimCars sets
 * the link in both directions, from team to car and from driver to team.
 */
#include "race/sim/racing_team.h"

#include "engine/scene/describe.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/dice.h"

namespace pitwall {
namespace {

constexpr int kRiskForPodiumPercent = 20;
constexpr int kRiskForPointsPercent = 10;

}  // namespace

void RacingTeam::Describe(TypeInfo& type) {
  type.Field("teamIcon", &RacingTeam::teamIcon);
  type.Field("aiTeam", &RacingTeam::aiTeam);
  type.Field("style", &RacingTeam::style);
  type.Field("objective", &RacingTeam::objective);
  type.Action("SwapSelection", &RacingTeam::SwapSelection);
}

bool RacingTeam::HasRetiredCar() const {
  return std::ranges::any_of(cars, [](const RacingAI* car) { return car && car->dnf; });
}

void RacingTeam::ClaimCars(std::span<RacingAI* const> field) {
  std::size_t claimed = 0;
  for (RacingAI* car : field) {
    // A driver who has a team is skipped, so two teams of the same style cannot claim the same
    // car.
    if (claimed == cars.size() || car->style_body != style || car->Driver().team) continue;
    car->Driver().team = this;
    cars[claimed++] = car;
  }
  if (claimed < cars.size()) LogError("Team Didn't find all its cars");
}

void RacingTeam::OnLap(RacingAI& rai) const {
  // In a race of 24 laps, this lets only lap 22 through.
  if (!aiTeam || rai.lap != rai.Track().laps - 2) return;
  const auto maybeRisk = [](DriverAI::Strategy& strategy, int percent) {
    if (RollPercent(percent)) strategy = DriverAI::Strategy::Risky;
  };
  DriverAI& driver = rai.Driver();
  const int position = rai.racePosition;
  if (position <= 3) maybeRisk(driver.defensiveStrategy, kRiskForPodiumPercent);
  // Second place gets two separate rolls, one to defend and one to attack; a failed roll leaves
  // the strategy as it was.
  if (position == 2 || position == 4) maybeRisk(driver.attackingStrategy, kRiskForPodiumPercent);
  if (position >= 5 && position <= 11) {
    maybeRisk(driver.defensiveStrategy, kRiskForPointsPercent);
    maybeRisk(driver.attackingStrategy, kRiskForPointsPercent);
  }
}

}  // namespace pitwall
