/*
 * Fills one table with either drivers or teams, adding a row at a time for a staggered appearance.
 * A click on a tab restyles both buttons, stops the running fill and starts the matching Populate
 * routine, whose handle stays in _filling. Both routines clear the list and pass their entries to
 * ShowRow, which fills the rows made from row0. The beginning of the UI animation counts as a
 * click on the drivers' tab.
 */
#include "screens/management/ui_standings_tables_manager.h"

#include "career/career.h"
#include "engine/scene/describe.h"
#include "engine/ui/animation.h"
#include "screens/management/template_rows.h"
#include "uikit/ui_util.h"

namespace pitwall {

namespace {

// Pause after each row; ten rows take about 0.4 seconds to appear.
constexpr float kRowStepSeconds = 0.04f;

}  // namespace

void UIStandingsRow::Describe(TypeInfo& type) {
  type.Field("textRank", &UIStandingsRow::textRank);
  type.Field("textName", &UIStandingsRow::textName);
  type.Field("textPoints", &UIStandingsRow::textPoints);
  type.Field("icon", &UIStandingsRow::icon);
}

void UIStandingsTablesManager::Describe(TypeInfo& type) {
  type.Field("lastRaceOnly", &UIStandingsTablesManager::lastRaceOnly);
  type.Field("buttonDrivers", &UIStandingsTablesManager::buttonDrivers);
  type.Field("buttonConstructors", &UIStandingsTablesManager::buttonConstructors);
  type.Field("row0", &UIStandingsTablesManager::row0);
  type.Action("OnUIAnimationBegin", &UIStandingsTablesManager::OnUIAnimationBegin);
  type.Action("OnUIAnimationDone", &UIStandingsTablesManager::OnUIAnimationDone);
  type.Action("ClickDrivers", &UIStandingsTablesManager::ClickDrivers);
  type.Action("ClickConstructors", &UIStandingsTablesManager::ClickConstructors);
}

// Either button may be unset, so a table without tabs works too.
void UIStandingsTablesManager::SelectTab(bool drivers) const {
  if (buttonDrivers) buttonDrivers->ApplyStyle(drivers ? "primary" : "neutral");
  if (buttonConstructors) buttonConstructors->ApplyStyle(drivers ? "neutral" : "primary");
}

// A fill that is still running would mix its rows into the other table.
void UIStandingsTablesManager::ClickDrivers() {
  SelectTab(true);
  _filling.Stop();
  _filling = StartRoutine(PopulateDrivers());
}

void UIStandingsTablesManager::ClickConstructors() {
  SelectTab(false);
  _filling.Stop();
  _filling = StartRoutine(PopulateTeams());
}

void UIStandingsTablesManager::ClearList() const { ClearTemplateRows(row0->GetObject()); }

void UIStandingsTablesManager::ShowRow(int position, std::string_view name, int points, bool player,
                                       std::int64_t color) const {
  UIStandingsRow& row = *TemplateRow(row0->GetObject(), position).Get<UIStandingsRow>();
  // An empty fill leaves row0 inactive, so a row has to be switched on again before it is used.
  row.GetObject().SetActive(true);
  row.textName->SetText(name);
  row.textName->color = UIUtil::white;
  // Positions count from 0 and ranks from 1, so position 0 shows "1.".
  row.textRank->SetText(fmt::format("{}.", position + 1));
  row.textPoints->SetText(std::to_string(points));
  // A row can hold the player in one fill and someone else in the next. For the others the
  // animation is therefore rewound and stopped, or the mark would stay on the wrong name.
  if (auto* highlight = row.textName->GetObject().Get<Animation>()) {
    highlight->loop = player;
    player ? highlight->Play() : highlight->Rewind();
    if (!player) highlight->Stop();
  }
  if (row.icon) row.icon->color = UIUtil::GetColorForCarStyle(color);
}

Routine UIStandingsTablesManager::PopulateDrivers() {
  SeasonData& season = ManagementData::Season();
  // Returns before ClearList, so without season data the rows already on screen stay as they are.
  if (!season.IsSeasonDataReady()) co_return;
  ClearList();
  const std::vector<DriverInfo*> drivers =
      lastRaceOnly ? season.GetResultSortedDriverInfo() : season.GetSortedDriverInfo();
  int position = 0;
  for (const DriverInfo* driver : drivers) {
    // In last race mode, entries without points are left out. They use up neither a row nor a
    // rank, because position advances only when a row is shown.
    if (lastRaceOnly && driver->lastRacePoints <= 0) continue;
    ShowRow(position++, driver->name, lastRaceOnly ? driver->lastRacePoints : driver->seasonPoints,
            driver->IsPlayerDriver(), driver->GetTeam().color);
    co_await RealSeconds(kRowStepSeconds);
  }
  // With nothing to list, the template row itself is hidden so that it does not show stale or
  // placeholder text.
  if (position == 0) row0->GetObject().SetActive(false);
}

Routine UIStandingsTablesManager::PopulateTeams() {
  SeasonData& season = ManagementData::Season();
  if (!season.IsSeasonDataReady()) co_return;
  ClearList();
  int position = 0;
  for (const TeamInfo* team : season.GetSortedTeamInfo(lastRaceOnly)) {
    if (lastRaceOnly && team->lastRacePoints <= 0) continue;
    ShowRow(position++, team->name, lastRaceOnly ? team->lastRacePoints : team->seasonPoints, team->isPlayer,
            team->color);
    co_await RealSeconds(kRowStepSeconds);
  }
  // Same as for the drivers: no team was shown, so row0 must not remain visible.
  if (position == 0) row0->GetObject().SetActive(false);
}

}  // namespace pitwall
