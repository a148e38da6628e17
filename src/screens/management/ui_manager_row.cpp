/*
 * Makes the parts of a manager's row known by name, while the filling of the row and its switching
 * between information, offer and firing are left to UIManagersManager.
 */
#include "screens/management/ui_manager_row.h"

#include "engine/scene/describe.h"

namespace pitwall {

// Each string repeats the spelling of its member, so renaming one means changing both. A member
// added to the class is not described until it gets a line here.
void UIManagerRow::Describe(TypeInfo& type) {
  type.Field("resourceID", &UIManagerRow::resourceID);
  type.Field("rootManagerInfo", &UIManagerRow::rootManagerInfo);
  type.Field("rootManagerButtons", &UIManagerRow::rootManagerButtons);
  type.Field("rootVacancy", &UIManagerRow::rootVacancy);
  type.Field("rootSkills", &UIManagerRow::rootSkills);
  type.Field("rootContractOffer", &UIManagerRow::rootContractOffer);
  type.Field("rootFireMode", &UIManagerRow::rootFireMode);
  type.Field("txtName", &UIManagerRow::txtName);
  type.Field("txtRole", &UIManagerRow::txtRole);
  type.Field("txtSalary", &UIManagerRow::txtSalary);
  type.Field("txtAge", &UIManagerRow::txtAge);
  type.Field("txtContract", &UIManagerRow::txtContract);
  type.Field("txtFirePenaltyLabel", &UIManagerRow::txtFirePenaltyLabel);
  type.Field("txtFirePenaltyAmount", &UIManagerRow::txtFirePenaltyAmount);
  type.Field("imgIcon", &UIManagerRow::imgIcon);
  type.Field("buttonFire", &UIManagerRow::buttonFire);
  type.Field("buttonRenew", &UIManagerRow::buttonRenew);
  type.Field("txtRenew", &UIManagerRow::txtRenew);
  type.Field("salaryContractUI", &UIManagerRow::salaryContractUI);
  type.Field("periodContractUI", &UIManagerRow::periodContractUI);
}

}  // namespace pitwall
