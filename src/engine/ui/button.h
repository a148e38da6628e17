#pragma once

#include "engine/ui/control.h"

namespace pitwall {

/// Its caption is its own; anything richer is laid out as children.
class Button : public Control {
 public:
  static void Describe(TypeInfo& type);

  Event onClick;
  /// For what lasts as long as the button is held.
  Event onPress;
  Event onRelease;

  void OnPress(Vec2) override { onPress.Invoke(); }
  void OnRelease() override { onRelease.Invoke(); }
  void OnSubmit() override { onClick.Invoke(); }
  void Paint(Painter& painter) const override;

 private:
  void Animate() override;
  float StateScale() const override;

  /// From 0 to 1, following the pointer.
  float _hover = 0;
  float _press = 0;
};

}  // namespace pitwall
