#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace pitwall {

/// Counts down to the daily bonus in its own text.
class UIBindDailyBonusTimer : public Component {
  void Start() override;
  void Update() override;

  Ref<Text> txt;
  std::string prefix;
};

}  // namespace pitwall
