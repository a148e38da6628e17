#pragma once

#include <vector>

#include "career/bindings/ui_purchase_button.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pitwall {

/// A floor of the team's building, with its places for staff; the floor above the last one is bought here.
class UIFacilitiesRow : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> txtLevelLabel;
  Ref<Image> icon;
  /// In place order. The first child of each is the figure, and its first child the bar of experience.
  std::vector<Ref<Image>> staff;
  Ref<UIPurchaseButton> rootPurchase;
  Ref<Text> txtStaff;
};

/// The facilities and staff view of the hub. Changes to the staff stay when the dialog is confirmed, and are undone
/// when it is cancelled.
class UIFacilitiesStaffManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<UIFacilitiesRow> row0;
  Ref<Button> buttonIncrease;
  Ref<Object> noticeBadFinance;

  void PopulateList(bool clear);
  void ClearList() const;
  void ClickIncreaseStaff(int increase);
  void OnConfirm();
  void OnCancel();
  void UpdateStaffImages() const;

 private:
  void Start() override { PopulateList(false); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// The facility level that the rows were made for.
  int _count = 0;
  /// The head count when the view was opened.
  int _staff = 0;
};

}  // namespace pitwall
