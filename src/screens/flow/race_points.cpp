/*
 * Hands out the points of a race and judges the sponsor's objective. The place that
 * AwardRacePoints returns is the one RaceObjective::Of takes, -1 included, and Describe turns the
 * outcome into text.
 */
#include "screens/flow/race_points.h"

#include <fmt/format.h>

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/core/strings.h"
#include "uikit/amounts.h"

namespace pitwall {

int AwardRacePoints(std::span<DriverInfo* const> results) {
  int bestPlayerPlace = -1;
  for (std::size_t i = 0; i < std::min(results.size(), kPointsForPlace.size()); ++i) {
    DriverInfo& driver = *results[i];
    if (kPointsForPlace[i] > 0) driver.AssignPoints(kPointsForPlace[i]);
    // The order runs from the winner down, so the first player's driver met is the best placed;
    // index 3 gives place 4.
    if (bestPlayerPlace < 0 && driver.IsPlayerDriver()) bestPlayerPlace = static_cast<int>(i) + 1;
  }
  return bestPlayerPlace;
}

RaceObjective RaceObjective::Of(const SponsorResource& mainSponsor, int bestPlayerPlace) {
  if (!mainSponsor.contracted) return {};
  // A lower place is better: objective 5 is reached by place 5 but not by 6. Without the first
  // check, a place of -1 would pass too.
  const bool reached =
      bestPlayerPlace >= 0 && mainSponsor.bonusRace > 0 && mainSponsor.bonusRaceObjective >= bestPlayerPlace;
  return {mainSponsor.bonusRaceObjective, reached, reached ? mainSponsor.bonusRace : 0};
}

std::string RaceObjective::Describe() const {
  if (objective == -1) return Translate("You need a main sponsor to complete objectives");
  std::string text = fmt::format("{} {}\n", Translate("Finish in the top"), objective);
  text += reached ? fmt::format("<b><color=#2BC26EFF>{}</color></b>", ToUpper(Translate("succeeded")))
                  : fmt::format("<b><color=#FD7371FF>{}</color></b>", ToUpper(Translate("failed")));
  if (reached) text += fmt::format("\n{}: <color=#2BC26EFF>{}</color>", ToUpper(Translate("bonus")), FormatCash(bonus));
  return text;
}

}  // namespace pitwall
