#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"

namespace pitwall {

/// Gives a 4:3 screen a layout of its own, or the wide one scaled and moved.
class UIAspectRatioSwitcher : public Component {
 public:
  static void Describe(TypeInfo& type);

  bool disableIfNot43 = false;
  Ref<Object> wideDefault;
  Ref<Object> narrow43;
  /// Scales and moves `wideDefault` instead of showing `narrow43`.
  bool rescale = false;
  float scale = 0.88f;
  Vec2 position = Vec2(0);

 private:
  void OnCreate() override;
  void Update() override;

  Ref<Widget> _rt;
  Vec2 _position{0};
};

}  // namespace pitwall
