/*
 * Registers the members of a driver row with the type description, each under a string equal to
 * its member name. The row itself holds just references to its widgets, the ids it stands for and
 * a list index; its only other methods store and return the pending training id.
 */
#include "screens/management/ui_driver_row.h"

#include "engine/scene/describe.h"

namespace pitwall {

void UIDriverRow::Describe(TypeInfo& type) {
  type.Field("resourceID", &UIDriverRow::resourceID);
  type.Field("listIndex", &UIDriverRow::listIndex);
  type.Field("rootDriverInfo", &UIDriverRow::rootDriverInfo);
  type.Field("rootDriverButtons", &UIDriverRow::rootDriverButtons);
  type.Field("rootVacancy", &UIDriverRow::rootVacancy);
  type.Field("rootSkills", &UIDriverRow::rootSkills);
  type.Field("rootContractOffer", &UIDriverRow::rootContractOffer);
  type.Field("rootSwapMode", &UIDriverRow::rootSwapMode);
  type.Field("rootFireMode", &UIDriverRow::rootFireMode);
  type.Field("rootPurchaseTraining", &UIDriverRow::rootPurchaseTraining);
  type.Field("txtName", &UIDriverRow::txtName);
  type.Field("txtNR", &UIDriverRow::txtNR);
  type.Field("txtSalary", &UIDriverRow::txtSalary);
  type.Field("txtAge", &UIDriverRow::txtAge);
  type.Field("txtContract", &UIDriverRow::txtContract);
  type.Field("txtFirePenaltyLabel", &UIDriverRow::txtFirePenaltyLabel);
  type.Field("txtFirePenaltyAmount", &UIDriverRow::txtFirePenaltyAmount);
  type.Field("imgIcon", &UIDriverRow::imgIcon);
  type.Field("buttonFire", &UIDriverRow::buttonFire);
  type.Field("buttonRenew", &UIDriverRow::buttonRenew);
  type.Field("txtRenew", &UIDriverRow::txtRenew);
  type.Field("buttonPromote", &UIDriverRow::buttonPromote);
  type.Field("txtPromote", &UIDriverRow::txtPromote);
  type.Field("buttonTraining", &UIDriverRow::buttonTraining);
  // The string repeats the member's spelling exactly; the two are written separately, so renaming
  // one leaves the other as it was.
  type.Field("txtTrainig", &UIDriverRow::txtTrainig);
  type.Field("salaryContractUI", &UIDriverRow::salaryContractUI);
  type.Field("periodContractUI", &UIDriverRow::periodContractUI);
  type.Field("txtSwapTarget", &UIDriverRow::txtSwapTarget);
  // The pending training id can be set in two ways: as this field, or through the action below,
  // which writes to the same member.
  type.Field("trainingID", &UIDriverRow::trainingID);
  type.Action("SetPendingTrainingID", &UIDriverRow::SetPendingTrainingID);
}

}  // namespace pitwall
