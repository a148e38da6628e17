/*
 * Shows the car research projects and applies the result of a finished one. OnEnable picks the
 * view: a project marked as new alone, else the list of projects, else only the enlarged video. It
 * sets projectReady before PopulateList runs, because that pointer decides which rows are listed,
 * whether they can be bought and whether ShowProject prints final or estimated changes. The click
 * handlers change the state and then pass this object to the hub's ActivateUI.
 */
#include "screens/management/ui_car_dev_manager.h"

#include <cmath>

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "screens/management/template_rows.h"
#include "uikit/career_hub.h"
#include "uikit/ui_util.h"

namespace pitwall {

namespace {

constexpr Vec2 kLargeVideo{800, 450};
constexpr Vec2 kSmallVideo{591, 332.4375f};

void MarkForCache() {
  if (CareerHub* hub = Find<CareerHub>()) hub->MarkForCache();
}

// Gives null both for an unknown id and for a resource that is not a PerformanceResource, so
// callers need just one test.
const PerformanceResource* FindAttribute(const std::string& resourceID) {
  return dynamic_cast<PerformanceResource*>(AbstractResource::FindResource(resourceID));
}

}  // namespace

void UIResearchInfoTile::Describe(TypeInfo& type) {
  type.Field("txtTitle", &UIResearchInfoTile::txtTitle);
  type.Field("imgIcon", &UIResearchInfoTile::imgIcon);
  type.Field("txtImprovementLabel1", &UIResearchInfoTile::txtImprovementLabel1);
  type.Field("txtImprovementLabel2", &UIResearchInfoTile::txtImprovementLabel2);
  type.Field("txtImprovement1", &UIResearchInfoTile::txtImprovement1);
  type.Field("txtImprovement2", &UIResearchInfoTile::txtImprovement2);
  type.Field("imgImprovementArrow1", &UIResearchInfoTile::imgImprovementArrow1);
  type.Field("imgImprovementArrow2", &UIResearchInfoTile::imgImprovementArrow2);
  type.Field("txtTime", &UIResearchInfoTile::txtTime);
}

void UIResearchRow::Describe(TypeInfo& type) {
  type.Field("rootPurchase", &UIResearchRow::rootPurchase);
  type.Field("projectUI", &UIResearchRow::projectUI);
  type.Field("nextProjectUI", &UIResearchRow::nextProjectUI);
}

void UICarDevManager::Describe(TypeInfo& type) {
  type.Field("row0", &UICarDevManager::row0);
  type.Field("rootShowReady", &UICarDevManager::rootShowReady);
  type.Field("rootStaffTip", &UICarDevManager::rootStaffTip);
  type.Field("video", &UICarDevManager::video);
  type.Field("expandProjects", &UICarDevManager::expandProjects);
  type.Action("ClickNewProjects", &UICarDevManager::ClickNewProjects);
  type.Action("OnConfirm", &UICarDevManager::OnConfirm);
  type.Action("OnCancel", &UICarDevManager::OnCancel);
  type.Action("OnPurchase", &UICarDevManager::OnPurchase);
  type.Action("OnHurry", &UICarDevManager::OnHurry);
}

bool UICarDevManager::IsProgress() {
  return std::ranges::any_of(ManagementData::CarDev().GetProjects(),
                             [](const CarResearchProject* project) { return project->IsRunning(); });
}

bool UICarDevManager::WasProjectCompleted() {
  return std::ranges::any_of(ManagementData::CarDev().GetProjects(),
                             [](const CarResearchProject* project) { return project->GetUnitAmount() >= 1; });
}

// New projects are due only when none is running and at least one has been completed.
bool UICarDevManager::NeedNewProjects() { return !IsProgress() && WasProjectCompleted(); }

void UICarDevManager::OnEnable() {
  CarDevData& carDev = ManagementData::CarDev();
  // Cleared first, so that a result shown earlier doesn't filter the list this time.
  projectReady = nullptr;
  rootShowReady->SetActive(false);
  for (int i = 0; i < carDev.GetProjectCount(); ++i) {
    if (!carDev.GetProject(i).IsMarkedAsNew()) continue;
    // The loop goes on after a match, so of several marked projects the last one is shown. The
    // others keep their mark for a later OnEnable.
    projectReady = &carDev.GetProject(i);
    expandProjects = true;
  }

  bool large = false;
  // A running project always opens the list, even after OnConfirm or OnCancel collapsed it.
  if (IsProgress()) expandProjects = true;
  if (expandProjects) {
    PopulateList(true);
  } else {
    ClearList(true);
    large = true;
  }
  SetVideoSize(large);

  if (projectReady) {
    // The mark is removed before the result is applied; if it stayed, the next OnEnable would add
    // the same change to the car again.
    projectReady->MarkAsNew(false);
    MarkForCache();
    StartRoutine(ProjectCompleted(*projectReady));
    rootShowReady->SetActive(true);
    return;
  }
  rootShowReady->SetActive(!expandProjects);
  if (rootStaffTip) rootStaffTip->SetActive(expandProjects);
}

void UICarDevManager::ClearList(bool hideAll) const {
  ClearTemplateRows(row0->GetObject());
  // The template survives the clearing because later rows are copied from it, so an empty list has
  // to hide it.
  row0->GetObject().SetActive(!hideAll);
}

void UICarDevManager::PopulateList(bool clear) {
  if (clear) ClearList(false);
  const bool progress = IsProgress();
  int listed = 0;
  for (CarResearchProject* project : ManagementData::CarDev().GetProjects()) {
    // A finished project is listed alone. Otherwise a running project hides those that are not
    // running, and with none running all are listed.
    const bool listIt = projectReady ? project == projectReady : !progress || project->IsRunning();
    if (!listIt) continue;
    // Each copy goes to the front, so projects A, B and C appear as C, B, A, with the template
    // last.
    UIResearchRow& row = *TemplateRow(row0->GetObject(), listed++, true).Get<UIResearchRow>();
    row.rootPurchase->SetEventObject(&GetObject());
    row.rootPurchase->resourceID = project->GetResourceID();
    // A finished project is only being reported, so its row has no purchase button.
    row.rootPurchase->GetObject().SetActive(!projectReady);
    ShowProject(*row.projectUI, *project);
  }
}

void UICarDevManager::ShowProject(UIResearchInfoTile& tile, CarResearchProject& project) const {
  const CarResearchProject::CarProjectInfo& info = project.ProjectInfo;
  const auto showChange = [](Text& label, Text& value, Text* arrow, const std::string& id, float base, float change) {
    label.SetText(GetLabel(id));
    label.color = GetColor(id);
    value.SetText(FormatChange(change));
    // The colour and arrow follow the project's base change, not the number printed beside them. A
    // base of zero counts as a loss.
    const bool gain = base > 0;
    value.color = gain ? UIUtil::green : UIUtil::red;
    if (!arrow) return;
    arrow->GetObject().SetActive(true);
    arrow->icon = gain ? "arrow_upward" : "arrow_downward";
    arrow->color = value.color;
  };

  // The title was put into words when the project was made.
  tile.txtTitle->SetText(info.title);
  showChange(*tile.txtImprovementLabel1, *tile.txtImprovement1, tile.imgImprovementArrow1.Get(), info.resourceID1,
             info.change1, projectReady ? project.GetFinalChange1() : project.GetEstimatedChange1());

  const int devTurns = info.devTurns;
  const std::string races = Translate("Race(s)");
  // A running project shows races done out of the total: with 6 turns and 4 remaining it reads
  // 2/6. One that is not running shows just the 6.
  tile.txtTime->SetText(
      project.IsRunning() ? fmt::format("{}/{} {}", devTurns - project.GetTimer().GetRemainingTurns(), devTurns, races)
                          : fmt::format("{} {}", devTurns, races));

  const std::string id2 = info.resourceID2;
  // A project may change a single attribute; the second line then shows grey dashes and no arrow,
  // which also overwrites anything a copied row brought along.
  if (id2.empty()) {
    for (Text* text : {tile.txtImprovementLabel2.Get(), tile.txtImprovement2.Get()}) {
      text->SetText("-");
      text->color = UIUtil::grey;
    }
    if (tile.imgImprovementArrow2) tile.imgImprovementArrow2->GetObject().SetActive(false);
    return;
  }
  showChange(*tile.txtImprovementLabel2, *tile.txtImprovement2, tile.imgImprovementArrow2.Get(), id2, info.change2,
             projectReady ? project.GetFinalChange2() : project.GetEstimatedChange2());
}

void UICarDevManager::ClickNewProjects() {
  // Generating comes before ActivateUI, so the projects are already there when the hub is called.
  if (NeedNewProjects()) ManagementData::CarDev().GenerateNewProjects();
  expandProjects = true;
  if (CareerHub* hub = Find<CareerHub>()) hub->ActivateUI(&GetObject());
}

void UICarDevManager::SetVideoSize(bool large) const {
  if (!video) return;
  const Vec2 size = large ? kLargeVideo : kSmallVideo;
  video->width = size.x;
  video->height = size.y;
}

// Adds the final changes to the car's attributes. Nothing here remembers an earlier call, so
// calling it twice for one project adds them twice; OnEnable prevents that by clearing the mark.
void UICarDevManager::AssignResearchResult(CarResearchProject& project) {
  const auto apply = [](const std::string& id, float change) {
    auto* attribute = dynamic_cast<PerformanceResource*>(AbstractResource::FindResource(id));
    // An empty id, or one that names no performance attribute, is skipped, which covers projects
    // without a second attribute.
    if (id.empty() || !attribute) return;
    attribute->markChange = change;
    attribute->IncreaseUnitAmount(change);
  };
  apply(project.ProjectInfo.resourceID1, project.GetFinalChange1());
  apply(project.ProjectInfo.resourceID2, project.GetFinalChange2());
}

Routine UICarDevManager::ProjectCompleted(CarResearchProject& project) {
  AssignResearchResult(project);
  // This wait makes the function a coroutine, as its return type requires; the result has already
  // been applied by then.
  co_await EndOfFrame();
}

float UICarDevManager::RoundF(float n) {
  constexpr float kHalfCent = 0.005f;
  if (n > 0) return n + kHalfCent;
  if (n < 0) return n - kHalfCent;
  return n;
}

std::string UICarDevManager::FormatChange(float n) {
  constexpr float kCents = 100;
  // 1.236 becomes 1.241, is cut to 124 hundredths and prints as 1.24; -0.456 becomes -0.461 and
  // prints as -0.46.
  return fmt::format("{:.2f}", std::trunc(RoundF(n) * kCents) / kCents);
}

std::string UICarDevManager::GetLabel(const std::string& resourceID) {
  const PerformanceResource* attribute = FindAttribute(resourceID);
  return attribute ? attribute->GetLabel() : "";
}

Color UICarDevManager::GetColor(const std::string& resourceID) {
  const PerformanceResource* attribute = FindAttribute(resourceID);
  return attribute ? attribute->GetColor() : UIUtil::white;
}

void UICarDevManager::OnPurchase(std::string /*resID*/) {
  if (CareerHub* hub = Find<CareerHub>()) hub->ActivateUI(&GetObject());
}

void UICarDevManager::OnHurry(std::string resID) {
  // The mark is what OnEnable looks for, so it must be set before the hub is called for the
  // project to come up as finished.
  if (AbstractResource* resource = AbstractResource::FindResource(resID)) resource->MarkAsNew(true);
  if (CareerHub* hub = Find<CareerHub>()) hub->ActivateUI(&GetObject());
}

}  // namespace pitwall
