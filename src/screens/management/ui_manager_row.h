#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "uikit/layout/ui_multi_value_options.h"

namespace pitwall {

/// One row of the managers' screen: a management post of the team, or a candidate for one.
class UIManagerRow : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::string resourceID;
  Ref<Widget> rootManagerInfo;
  Ref<Widget> rootManagerButtons;
  Ref<Widget> rootVacancy;
  Ref<Widget> rootSkills;
  Ref<Widget> rootContractOffer;
  Ref<Widget> rootFireMode;
  Ref<Text> txtName;
  Ref<Text> txtRole;
  Ref<Text> txtSalary;
  Ref<Text> txtAge;
  Ref<Text> txtContract;
  Ref<Text> txtFirePenaltyLabel;
  Ref<Text> txtFirePenaltyAmount;
  Ref<Image> imgIcon;
  Ref<Button> buttonFire;
  Ref<Button> buttonRenew;
  Ref<Text> txtRenew;
  Ref<UIMultiValueOptions> salaryContractUI;
  Ref<UIMultiValueOptions> periodContractUI;
};

}  // namespace pitwall
