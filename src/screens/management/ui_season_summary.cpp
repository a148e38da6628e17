/*
 * Builds the end-of-season text from the career data and shows it when the component is enabled.
 * GenerateSummary asks the helpers for the sponsor result, the drivers' title, the team's position
 * and the profit, then appends a paragraph for each one that has something to tell. The helpers
 * are static and keep nothing between calls, so the text reflects ManagementData at that moment.
 * English gets full sentences, other languages get short translated labels in the same colours.
 */
#include "screens/management/ui_season_summary.h"

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/scene/describe.h"
#include "screens/management/finance_sums.h"
#include "uikit/amounts.h"

namespace pitwall {

void UISeasonSummary::Describe(TypeInfo& type) { type.Field("txtSummary", &UISeasonSummary::txtSummary); }

// The objective is the worst position that still earns the bonus: with an objective of 3, position
// 3 returns bonusSeason and position 4 returns 0. A contract without a positive bonus also gives
// 0. The separate -1 lets GenerateSummary leave out the objective when there is no contract.
int UISeasonSummary::CalcObjectivesCompleted() {
  const SponsorResource& sponsor = ManagementData::Sponsors().GetSponsor(0);
  if (!sponsor.contracted) return -1;
  if (sponsor.bonusSeason <= 0 || sponsor.bonusSeasonObjective < GetTeamPos()) return 0;
  return sponsor.bonusSeason;
}

// The first entry of the sorted list is the leader, so it does not matter which of the player's
// drivers it is. An empty list means no title.
bool UISeasonSummary::CalcDriverChampionship() {
  const std::vector<DriverInfo*> drivers = ManagementData::Season().GetSortedDriverInfo();
  return !drivers.empty() && drivers.front()->GetTeam().isPlayer;
}

int UISeasonSummary::GetTeamPos() {
  // False asks for the season's order, not that of the last race. The index becomes a position by
  // adding one, so index 2 gives 3.
  const std::vector<TeamInfo*> teams = ManagementData::Season().GetSortedTeamInfo(false);
  const auto player = std::ranges::find_if(teams, [](const TeamInfo* team) { return team->isPlayer; });
  return player == teams.end() ? static_cast<int>(teams.size()) : static_cast<int>(player - teams.begin()) + 1;
}

std::int64_t UISeasonSummary::CalcProfit() {
  return FinanceSums::Of(ManagementData::Finance().GetAllRecords()).Profit();
}

std::string UISeasonSummary::FormatAmount(std::int64_t amount) {
  // Zero takes the green colour, since only negative amounts are red.
  return fmt::format("{}<b>{}</b>{}", amount < 0 ? RED_START : GREEN_START, FormatCash(static_cast<double>(amount)),
                     COLOR_END);
}

std::string UISeasonSummary::GenerateSummary() {
  const int objectives = CalcObjectivesCompleted();
  const bool driversTitle = CalcDriverChampionship();
  const int teamPos = GetTeamPos();
  const std::int64_t profit = CalcProfit();
  const bool english = Slot<Localisation>().Language() == "en";
  std::string text;

  if (objectives > 0) {
    text += english ? "Congratulations you <color=#2BC26EFF><b>completed</b> </color> the <b>seasons sponsor "
                      "objective</b>! Bonus: "
                    : fmt::format("{}{}{} {}: ", GREEN_START, Translate("Season objective completed"), COLOR_END,
                                  Translate("bonus"));
    text += FormatAmount(objectives) + "\n\n";
  } else if (objectives == 0) {
    text += english ? "You <color=#FD7371FF> <b> failed </b> </color>to complete this <b>seasons sponsor "
                      "objective</b>!\n\n"
                    : fmt::format("{}{}{}\n\n", RED_START, Translate("Season objective failed"), COLOR_END);
  }
  if (teamPos <= 1) {
    text += english ? "Great job! You <color=#2BC26EFF><b>won</b> </color> the <b>constructors championship</b>.\n\n"
                    : fmt::format("{}{}{}\n\n", GREEN_START, Translate("Won constructors"), COLOR_END);
  }
  if (driversTitle) {
    text += english ? "Awesome! You <color=#2BC26EFF><b>won</b> </color> the <b>drivers championship</b>.\n\n"
                    : fmt::format("{}{}{}\n\n", GREEN_START, Translate("Won drivers"), COLOR_END);
  }
  // A season that breaks even gets no line at all.
  if (profit != 0) {
    const bool made = profit > 0;
    if (english) {
      text += made ? "You made a <color=#2BC26EFF><b>profit</b></color> this season of "
                   : "You made a <color=#FD7371FF><b>loss</b></color> this season of ";
    } else {
      text += fmt::format("{}{}</color>\n", made ? GREEN_START : RED_START,
                          Translate(made ? "Season Profit" : "Season Loss"));
    }
    text += FormatAmount(profit) + "\n";
  }
  return text;
}

}  // namespace pitwall
