/*
 * Sets up the car's starting values and keeps its research projects in step with the season. A new
 * set of offers is configured at once through CalcResourceConfig, which runs again from the
 * completed-turn and frame hooks. While a turn is being finalized, projects that are not idle add
 * up their changes.
 */
#include "career/groups/car_dev_data.h"

#include <algorithm>

#include "career/groups/season_data.h"
#include "career/management_data.h"
#include "career/resources/draws.h"

namespace pitwall {

CarDevData::CarDevData() : CloudDataGroup("CarDevData") {
  for (PerformanceResource* attribute : _attributes) attribute->SetUnitAmount(DrawFloat(4.2f, 4.3f));
  GenerateNewProjects();
}

void CarDevData::GenerateNewProjects() {
  CarResearchProject::GenerateProjects(_projects);
  CalcResourceConfig();
}

void CarDevData::CalcResourceConfig() {
  for (CarResearchProject* project : _projects) {
    const CarResearchProject::CarProjectInfo& info = project->ProjectInfo;
    project->Config(1, info.price, info.priceHurry, info.devTurns);
    // Or a project bought just after a load would start at turn 0, and be finished at once.
    project->GetTimer().SetCurrentTurn(ManagementData::Season().GetCurrentTurn());
  }
  // A slot is busy when its project is new or running; a single one among the five is enough to
  // switch the alert off.
  const auto isBusy = [](const CarResearchProject* project) {
    return project->IsMarkedAsNew() || project->IsRunning();
  };
  CurrentResearch1.ConfigAlerted(std::ranges::none_of(_projects, isBusy));
}

void CarDevData::OnGameTurnFinalize() {
  for (CarResearchProject* project : _projects) {
    if (project->IsIdle()) continue;
    // The sums build up over the turns: a change of 0.2 in each of three turns makes 0.6.
    project->ProjectInfo.aggregatedChange1 += project->GetTurnChange1();
    project->ProjectInfo.aggregatedChange2 += project->GetTurnChange2();
  }
}

void CarDevData::ListFields(StoredFields& field) {
  CloudDataGroup::ListFields(field);
  for (PerformanceResource* attribute : _attributes) field(attribute->GetResourceID(), *attribute);
  for (CarResearchProject* project : _projects) field(project->GetResourceID(), *project);
}

}  // namespace pitwall
