#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace pitwall {

/// Moves its widget out of the way of a notch in the screen. A vector that is zero changes nothing.
class NotchAdjuster : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Of the lower left corner, with y upward.
  Vec2 offsetMin = Vec2(0);
  /// Of the upper right corner.
  Vec2 offsetMax = Vec2(0);
  Vec2 sizeDelta = Vec2(0);
  Vec2 position = Vec2(0);
  Event OnNotch;

 private:
  void Start() override;
};

}  // namespace pitwall
