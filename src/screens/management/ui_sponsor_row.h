#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pitwall {

/// One row of the sponsors' screen: a sponsor slot of the team, or an offer for one.
class UISponsorRow : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::string resourceID;
  bool isMain = false;
  Ref<Text> txtName;
  Ref<Text> txtSponsorType;
  Ref<Image> imgIcon;
  Ref<Text> txtIncome;
  Ref<Text> txtPeriod;
  Ref<Text> txtSeasonGoal;
  Ref<Text> txtSeasonIncome;
  Ref<Text> txtRaceGoal;
  Ref<Text> txtRaceIncome;
  /// The sign button of an offer.
  Ref<Widget> rootButtons;
  /// Shown for an open slot.
  Ref<Widget> rootAvailable;
  Ref<Widget> rootInfo;
  Ref<Widget> rootGoals;
};

}  // namespace pitwall
