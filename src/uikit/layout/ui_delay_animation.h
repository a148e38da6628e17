#pragma once

#include "engine/scene/component.h"

namespace pitwall {

/// Plays its object's animation late, between the messages "OnUIAnimationBegin" and "OnUIAnimationDone".
class UIDelayAnimation : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// In seconds of real time.
  float delay = 0;

 private:
  void OnEnable() override { StartRoutine(PlayLate()); }
  Routine PlayLate();
};

}  // namespace pitwall
