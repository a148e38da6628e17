#pragma once

#include <string>

#include "career/bindings/ui_purchase_button.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "uikit/layout/ui_multi_value_options.h"

namespace pitwall {

/// One row of the drivers' screen: a contract slot of the team, or a scouted candidate.
class UIDriverRow : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::string resourceID;
  /// The candidate's place in the scouting list; -1 on a row of the team's own drivers.
  int listIndex = -1;
  Ref<Widget> rootDriverInfo;
  Ref<Widget> rootDriverButtons;
  Ref<Widget> rootVacancy;
  Ref<Widget> rootSkills;
  Ref<Widget> rootContractOffer;
  Ref<Widget> rootSwapMode;
  Ref<Widget> rootFireMode;
  Ref<UIPurchaseButton> rootPurchaseTraining;
  Ref<Text> txtName;
  Ref<Text> txtNR;
  Ref<Text> txtSalary;
  Ref<Text> txtAge;
  Ref<Text> txtContract;
  Ref<Text> txtFirePenaltyLabel;
  Ref<Text> txtFirePenaltyAmount;
  Ref<Image> imgIcon;
  Ref<Button> buttonFire;
  Ref<Button> buttonRenew;
  Ref<Text> txtRenew;
  Ref<Button> buttonPromote;
  Ref<Text> txtPromote;
  Ref<Button> buttonTraining;
  Ref<Text> txtTrainig;
  Ref<UIMultiValueOptions> salaryContractUI;
  Ref<UIMultiValueOptions> periodContractUI;
  /// The button that a row shows while another row looks for a driver to swap seats with.
  Ref<Text> txtSwapTarget;
  std::string trainingID;

  void SetPendingTrainingID(std::string id) { trainingID = std::move(id); }
  const std::string& GetPendingTrainingID() const { return trainingID; }
};

}  // namespace pitwall
