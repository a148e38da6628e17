/*
 * Fills the template rows with the team's management posts or with candidates for a vacant one,
 * and writes signings and firings to the career's manager resources. The actions find their
 * manager again through the row's resourceID. ScoutManager stores the id of the vacant post before
 * candidates take over the rows, and HireOffer hands the signed candidate over to that post.
 * Signing and firing both end in PopulateList, which brings the posts back into the rows.
 */
#include "screens/management/ui_managers_manager.h"

#include "career/bindings/ui_bind_car_performance.h"
#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/core/strings.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "framework/analytics/event_tracking.h"
#include "screens/management/contract_offer.h"
#include "screens/management/template_rows.h"
#include "uikit/amounts.h"
#include "uikit/career_hub.h"
#include "uikit/ui_bind_icon.h"

namespace pitwall {

namespace {

constexpr float kSalarySpread = 0.25f;
constexpr float kScoutStepSeconds = 0.25f;
constexpr int kCandidateBlockTurns = 2;

// A resource of another type gives null just like an unknown id, so callers need a single test.
ManagerResource* FindManager(std::string_view id) {
  return dynamic_cast<ManagerResource*>(AbstractResource::FindResource(id));
}

void MarkForCache() {
  if (CareerHub* hub = Find<CareerHub>()) hub->MarkForCache();
}

}  // namespace

void UIManagersManager::Describe(TypeInfo& type) {
  type.Field("row0", &UIManagersManager::row0);
  type.Action("ScoutManager", &UIManagersManager::ScoutManager);
  type.Action("HireOpen", &UIManagersManager::HireOpen);
  type.Action("HireOffer", &UIManagersManager::HireOffer);
  type.Action("HireCancel", &UIManagersManager::HireCancel);
  type.Action("FireOpen", &UIManagersManager::FireOpen);
  type.Action("FireConfirm", &UIManagersManager::FireConfirm);
  type.Action("FireCancel", &UIManagersManager::FireCancel);
  type.Action("OnConfirm", &UIManagersManager::OnConfirm);
  type.Action("OnCancel", &UIManagersManager::OnCancel);
}

std::string UIManagersManager::GetRoleLabel(ManagerType type) {
  switch (type) {
    case ManagerType::Commercial:
      return Translate("Commercial Director");
    case ManagerType::DriverScout:
      return Translate("Driver Coach & Scout");
    // Types without a case of their own are labelled as technical director, so a new type needs
    // its case above.
    default:
      return Translate("Technical Director");
  }
}

void UIManagersManager::OnEnable() {
  _inScoutMode = false;
  PopulateList();
}

void UIManagersManager::ClearList() const { ClearTemplateRows(row0->GetObject()); }

// The first bound line shows Skill1 and the second Skill2. Children without a binding are passed
// over, and further lines keep their old id.
void UIManagersManager::ShowSkills(UIManagerRow& row, const ManagerResource& manager) const {
  const std::array<std::string, 2> ids{manager.Skill1.GetResourceID(), manager.Skill2.GetResourceID()};
  std::size_t next = 0;
  for (Object* child : row.rootSkills->GetObject().Children()) {
    auto* binding = child->Get<UIBindCarPerformance>();
    if (binding && next < ids.size()) binding->resourceID = ids[next++];
  }
}

void UIManagersManager::ShowPortrait(UIManagerRow& row, const ManagerResource& manager) const {
  auto* icon = row.imgIcon ? row.imgIcon->GetObject().Get<UIBindIcon>() : nullptr;
  if (!icon) return;
  if (manager.iconID == 0) return icon->ClearIcon();
  icon->SetIcon(manager.iconID);
  icon->SetTeamStyle(ManagementData::Player().teamColor);
}

// Vacant posts keep their row, because scouting starts from it. Such a row gets its role and
// skills but skips the personal details, and its icon is cleared here since ShowPortrait is not
// reached.
void UIManagersManager::PopulateList() {
  ClearList();
  const std::int64_t turn = ManagementData::Season().GetCurrentTurn();
  const std::span<ManagerResource* const> posts = ManagementData::Managers().GetManagers();
  for (int i = 0; i < std::ssize(posts); ++i) {
    const ManagerResource& manager = *posts[i];
    UIManagerRow& row = *TemplateRow(row0->GetObject(), i).Get<UIManagerRow>();
    row.resourceID = manager.GetResourceID();
    row.rootContractOffer->Show(false);
    row.rootFireMode->Show(false);
    row.rootManagerButtons->Show(true);
    row.txtRole->SetText(GetRoleLabel(manager.managementType));
    ShowSkills(row, manager);
    row.rootManagerInfo->Show(!manager.vacancy);
    row.rootVacancy->Show(manager.vacancy);
    if (manager.vacancy) {
      if (auto* icon = row.imgIcon->GetObject().Get<UIBindIcon>()) icon->ClearIcon();
      continue;
    }
    row.txtAge->SetText(std::to_string(manager.age));
    row.txtName->SetText(manager.name);
    row.txtContract->SetText(RemainingRacesText(manager.GetRemainingTurns()));
    row.txtSalary->SetText(FormatCash(manager.GetExpenses()));
    row.rootSkills->Show(true);
    // Needed for a row that last showed a candidate, where this button is hidden.
    row.buttonFire->Show(true);
    ShowPortrait(row, manager);
    ShowRenewButton(*row.buttonRenew, *row.txtRenew, GetRenewState(manager, turn));
  }
}

void UIManagersManager::ScoutManager(UIManagerRow& row) {
  _inScoutMode = true;
  // Kept because the candidates replace the id in this row, while HireOffer still has to know
  // which post to fill.
  _scoutingForID = row.resourceID;
  const ManagerResource* post = FindManager(row.resourceID);
  if (!post) return;
  const std::span<ManagerResource* const> candidates = ManagementData::Managers().ScoutManagers(post->managementType);
  // A span owns nothing, so the pointers are copied into a vector that the routine keeps with its
  // callback after this call returns. The managers themselves are not copied and must live until
  // the last row is filled.
  const std::vector<ManagerResource*> list(candidates.begin(), candidates.end());
  StartRoutine(FillRowsStepwise(
      &row0->GetObject(), static_cast<int>(list.size()), [](int) { return true; },
      Bind([this, list](Object& shown, int i) { ShowCandidate(*shown.Get<UIManagerRow>(), *list[i]); }),
      kScoutStepSeconds));
}

// Sets the row up completely, as it may have shown a post with a firing or an offer open. The
// contract is a dash, since a candidate has none with the team yet.
void UIManagersManager::ShowCandidate(UIManagerRow& row, const ManagerResource& candidate) const {
  row.resourceID = candidate.GetResourceID();
  row.rootManagerInfo->Show(true);
  row.rootVacancy->Show(false);
  row.rootFireMode->Show(false);
  row.rootContractOffer->Show(false);
  row.rootManagerButtons->Show(true);
  row.txtRole->SetText(GetRoleLabel(candidate.managementType));
  row.txtAge->SetText(std::to_string(candidate.age));
  row.txtContract->SetText("-");
  row.txtName->SetText(candidate.name);
  row.txtSalary->SetText(FormatCash(candidate.GetExpenses()));
  row.rootSkills->Show(true);
  row.buttonFire->Show(false);
  ShowPortrait(row, candidate);
  const bool listens = ManagementData::Season().GetCurrentTurn() >= candidate.offerBlockedUntil;
  ShowHireButton(*row.buttonRenew, *row.txtRenew, listens, true);
  ShowSkills(row, candidate);
}

// Hides the skills and buttons behind the offer; CloseOffer has to show again whatever is hidden
// here.
void UIManagersManager::HireOpen(UIManagerRow& row) {
  const ManagerResource* manager = FindManager(row.resourceID);
  if (!manager) return;
  OpenOffer(*row.salaryContractUI, *row.periodContractUI, manager->GetSalaryIndication(), kSalarySpread);
  row.rootContractOffer->Show(true);
  row.rootSkills->Show(false);
  row.rootManagerButtons->Show(false);
}

void UIManagersManager::CloseOffer(UIManagerRow& row) const {
  row.rootContractOffer->Show(false);
  row.rootSkills->Show(true);
  row.rootManagerButtons->Show(true);
}

void UIManagersManager::HireCancel(UIManagerRow& row) { CloseOffer(row); }

// Serves candidates and managers in office alike, told apart by the vacancy flag, which is still
// set on a candidate. A refusal changes nothing but the turn from which he listens again.
void UIManagersManager::HireOffer(UIManagerRow& row) {
  ManagerResource* manager = FindManager(row.resourceID);
  if (!manager) return;
  const int salary = row.salaryContractUI->GetSelectedValue();
  const int option = row.salaryContractUI->GetSelected();
  const int period = row.periodContractUI->GetSelectedValue();
  // Cut to a whole number to compare with the salary on offer: an indication of 1500.9 counts as
  // 1500.
  const int indication = static_cast<int>(manager->GetSalaryIndication());
  const std::int64_t turn = ManagementData::Season().GetCurrentTurn();
  const bool candidate = manager->vacancy;

  // RollOffer is not even called for a salary above the indication, so such an offer is accepted.
  if (salary <= indication && RefusesOffer(salary, indication, RollOffer())) {
    ShowRenewButton(*row.buttonRenew, *row.txtRenew, RenewState::NotInterested);
    // Refused in turn 10, a candidate is blocked until turn 12 and a manager in office until 11,
    // however low the offer was.
    manager->offerBlockedUntil = turn + (candidate ? kCandidateBlockTurns : 1);
    EventTracking::NotifySignManagerRefused(row.resourceID, static_cast<float>(salary), option, period);
    CloseOffer(row);
    MarkForCache();
    return;
  }

  // Written before Assign, so that the post takes over the agreed terms together with the manager.
  manager->SetExpiresInTurn(turn + period);
  manager->SetUnitAmount(static_cast<float>(salary));
  if (candidate) {
    if (ManagerResource* post = FindManager(_scoutingForID)) {
      post->Assign(*manager);
      // Follows Assign because the candidate's own flag is true, and the post must end up filled.
      post->vacancy = false;
    }
    // Has to wait until Assign has read the candidate; the manager pointer is not used after this.
    ManagementData::Managers().ClearManagersList(manager->managementType);
    if (CareerHub* hub = Find<CareerHub>()) hub->ActivateUI(&GetObject());
  } else {
    row.buttonRenew->Show(false);
  }
  EventTracking::NotifySignManager(row.resourceID, static_cast<float>(salary), option, period);
  CloseOffer(row);
  MarkForCache();
  PopulateList();
}

// Only displays the penalty; the career stays unchanged until FireConfirm.
void UIManagersManager::FireOpen(UIManagerRow& row) {
  const ManagerResource* manager = FindManager(row.resourceID);
  if (!manager) return;
  ShowFirePenalty(*row.txtFirePenaltyLabel, *row.txtFirePenaltyAmount, manager->GetEarlyReleasePenalty());
  row.rootSkills->Show(false);
  row.rootManagerButtons->Show(false);
  row.rootFireMode->Show(true);
}

void UIManagersManager::FireCancel(UIManagerRow& row) {
  row.rootFireMode->Show(false);
  row.rootSkills->Show(true);
  row.rootManagerButtons->Show(true);
}

// The post's resource stays in place and is merely flagged vacant, so the list keeps its length
// and the row turns into a vacancy when PopulateList runs.
void UIManagersManager::FireConfirm(UIManagerRow& row) {
  ManagerResource* manager = FindManager(row.resourceID);
  if (!manager) return;
  const int penalty = PayReleasePenalty(*manager);
  manager->vacancy = true;
  FireCancel(row);
  MarkForCache();
  EventTracking::NotifyFireManager(row.resourceID, static_cast<float>(penalty));
  PopulateList();
}

// Backing out of the candidates returns to this view with the team's posts. Outside scouting there
// is nothing to redirect.
void UIManagersManager::OnCancel() {
  if (!_inScoutMode) return;
  if (CareerHub* hub = Find<CareerHub>()) hub->OverrideNextView(&GetObject());
  _inScoutMode = false;
}

}  // namespace pitwall
