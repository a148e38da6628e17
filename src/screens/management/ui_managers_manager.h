#pragma once

#include <string>

#include "career/resources/manager_resource.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "screens/management/ui_manager_row.h"

namespace pitwall {

/// The managers' view of the hub: the three management posts, and the candidates for a vacant one. Works like the
/// drivers' view, without seats and training.
class UIManagersManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Its parent holds rows only.
  Ref<UIManagerRow> row0;

  static std::string GetRoleLabel(ManagerType type);

  void PopulateList();
  void ClearList() const;
  void ScoutManager(UIManagerRow& row);
  void HireOpen(UIManagerRow& row);
  void HireOffer(UIManagerRow& row);
  void HireCancel(UIManagerRow& row);
  void FireOpen(UIManagerRow& row);
  void FireConfirm(UIManagerRow& row);
  void FireCancel(UIManagerRow& row);

  void OnConfirm() {}
  void OnCancel();

 private:
  void OnEnable() override;

  void ShowCandidate(UIManagerRow& row, const ManagerResource& candidate) const;
  void ShowSkills(UIManagerRow& row, const ManagerResource& manager) const;
  void ShowPortrait(UIManagerRow& row, const ManagerResource& manager) const;
  void CloseOffer(UIManagerRow& row) const;

  bool _inScoutMode = false;
  std::string _scoutingForID;
};

}  // namespace pitwall
