/*
 * Shows the team's building floor by floor with its staff places, and lets the player change the
 * head count. Clicks alter the career at once; OnEnable keeps the count it found, so that OnCancel
 * can write it back and OnConfirm can report the difference. Update rebuilds the rows when the
 * facility level no longer matches the one they were made for, then repaints the places.
 * blockStaffSkillProcessing is held from OnEnable to OnDisable.
 */
#include "screens/management/ui_facilities_staff_manager.h"

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "framework/analytics/event_tracking.h"
#include "screens/management/template_rows.h"
#include "uikit/career_hub.h"
#include "uikit/ui_dialog_menu.h"
#include "uikit/ui_util.h"

namespace pitwall {

namespace {

constexpr float kTrainedShare = 0.25f;

// The cast drops any fraction, so an amount of 7.9 counts as 7.
int StaffCount() { return static_cast<int>(ManagementData::FacilitiesStaff().Staff.GetUnitAmount()); }
int FacilityLevel() { return static_cast<int>(ManagementData::FacilitiesStaff().Facilities.GetUnitAmount()); }

/// What a member of staff who joins now knows: a share of the technical director's staff development.
float NewStaffSkill() {
  const ManagerResource& director = ManagementData::Managers().TechnicalDirector;
  // With a Skill2 of 80 a newcomer starts at 20; while the post is vacant he starts at 0.
  return director.vacancy ? 0 : director.Skill2.GetUnitAmount() * kTrainedShare;
}

}  // namespace

void UIFacilitiesRow::Describe(TypeInfo& type) {
  type.Field("txtLevelLabel", &UIFacilitiesRow::txtLevelLabel);
  type.Field("icon", &UIFacilitiesRow::icon);
  type.Field("staff", &UIFacilitiesRow::staff);
  type.Field("rootPurchase", &UIFacilitiesRow::rootPurchase);
  type.Field("txtStaff", &UIFacilitiesRow::txtStaff);
}

void UIFacilitiesStaffManager::Describe(TypeInfo& type) {
  type.Field("row0", &UIFacilitiesStaffManager::row0);
  type.Field("buttonIncrease", &UIFacilitiesStaffManager::buttonIncrease);
  type.Field("noticeBadFinance", &UIFacilitiesStaffManager::noticeBadFinance);
  type.Action("ClickIncreaseStaff", &UIFacilitiesStaffManager::ClickIncreaseStaff);
  type.Action("OnConfirm", &UIFacilitiesStaffManager::OnConfirm);
  type.Action("OnCancel", &UIFacilitiesStaffManager::OnCancel);
}

void UIFacilitiesStaffManager::OnEnable() {
  FacilitiesStaffData& facilities = ManagementData::FacilitiesStaff();
  facilities.blockStaffSkillProcessing = true;
  _staff = StaffCount();
  // Opening the view counts as having seen the new floor, so the mark is removed and the change
  // cached.
  if (facilities.Facilities.IsMarkedAsNew()) {
    facilities.Facilities.MarkAsNew(false);
    if (CareerHub* hub = Find<CareerHub>()) hub->MarkForCache();
  }
}

void UIFacilitiesStaffManager::OnDisable() { ManagementData::FacilitiesStaff().blockStaffSkillProcessing = false; }

void UIFacilitiesStaffManager::ClearList() const { ClearTemplateRows(row0->GetObject()); }

// Makes one row more than there are floors. At level 3, indices 0 to 2 are floors 1 to 3, and
// index 3 is the floor on offer, the only one with a purchase button. Storing the level in _count
// keeps Update from rebuilding again.
void UIFacilitiesStaffManager::PopulateList(bool clear) {
  if (clear) ClearList();
  _count = FacilityLevel();
  for (int i = 0; i <= _count; ++i) {
    // The readers of the list rely on its order: Update takes the front row for the floor on
    // offer, and UpdateStaffImages counts floors from the back.
    UIFacilitiesRow& row = *TemplateRow(row0->GetObject(), i, true).Get<UIFacilitiesRow>();
    row.txtLevelLabel->SetText(fmt::format("{} {}", Translate("Floor"), i + 1));
    const bool next = i == _count;
    row.rootPurchase->resourceID = next ? "Facilities" : "";
    row.rootPurchase->GetObject().SetActive(next);
    row.txtStaff->GetObject().SetActive(next);
    if (next) row.txtStaff->SetText(Translate("Build new floor to expand staff."));
  }
}

// Tells the dialog only whether something is left to confirm. Opened with 6 staff, a step to 7
// marks it dirty and a step back to 6 clean.
void UIFacilitiesStaffManager::ClickIncreaseStaff(int increase) {
  ManagementData::FacilitiesStaff().Staff.IncreaseUnitAmount(static_cast<float>(increase));
  auto* dialog = GetObject().Get<UIDialogMenu>();
  if (!dialog) return;
  // Back at the count it opened with, there is nothing to confirm.
  if (StaffCount() == _staff) {
    dialog->MarkAsClean();
  } else {
    dialog->MarkAsDirty();
  }
}

// The career already holds the new count, so only the event is left to send: from 6 to 8 it
// reports a change of 2 and a total of 8.
void UIFacilitiesStaffManager::OnConfirm() {
  const int count = StaffCount();
  if (count != _staff) EventTracking::NotifyAdjustStaffCount(count - _staff, count);
}

void UIFacilitiesStaffManager::OnCancel() {
  ManagementData::FacilitiesStaff().Staff.SetUnitAmount(static_cast<float>(_staff));
}

void UIFacilitiesStaffManager::Update() {
  const bool bad = ManagementData::Currencies().AreFinancesBad();
  if (noticeBadFinance) noticeBadFinance->SetActive(bad);
  if (buttonIncrease) buttonIncrease->interactable = !bad;
  if (_count != FacilityLevel()) PopulateList(true);
  // Comes after the rebuild, which puts the text for a new floor back into the front row.
  if (ManagementData::FacilitiesStaff().Facilities.IsRunning()) {
    const std::vector<UIFacilitiesRow*> rows = TemplateRows<UIFacilitiesRow>(row0->GetObject());
    if (!rows.empty()) rows.front()->txtStaff->SetText(Translate("New floor under construction..."));
  }
  UpdateStaffImages();
}

// Numbers the places through all floors from the bottom up, and the first StaffCount() of them are
// filled. k advances in the loop header, so a place without an image still uses up its number.
void UIFacilitiesStaffManager::UpdateStaffImages() const {
  const FacilitiesStaffData& facilities = ManagementData::FacilitiesStaff();
  const int count = StaffCount();
  const std::vector<UIFacilitiesRow*> rows = TemplateRows<UIFacilitiesRow>(row0->GetObject());
  int k = 0;
  for (int floor = 0; floor < std::ssize(rows); ++floor) {
    const UIFacilitiesRow& row = *rows[rows.size() - 1 - floor];
    const bool built = floor < _count;
    for (int place = 0; place < FacilitiesStaffData::STAFF_PER_FACILITY; ++place, ++k) {
      Image* image = place < std::ssize(row.staff) ? row.staff[place].Get() : nullptr;
      if (!image) continue;
      Object* figure = image->GetObject().Children().empty() ? nullptr : image->GetObject().Children().front();
      const bool filled = k < count;
      // An empty place shows in grey on a built floor but is hidden on the floor still on offer.
      image->GetObject().SetActive(filled || built);
      image->color = filled ? UIUtil::green : UIUtil::greyLight;
      if (!figure) continue;
      figure->SetActive(filled);
      Image* experience = figure->Children().empty() ? nullptr : figure->Children().front()->Get<Image>();
      if (!filled || !experience) continue;
      // Staff beyond the end of staffSkill have no skill recorded yet, so they show what a
      // newcomer would start with.
      const float skill = k < std::ssize(facilities.staffSkill) ? facilities.staffSkill[k] : NewStaffSkill();
      // Skill is out of 100 and the bar takes a share of 1: 20 fills a fifth.
      experience->fillAmount = skill / 100;
    }
  }
}

}  // namespace pitwall
