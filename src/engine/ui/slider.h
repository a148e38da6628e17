#pragma once

#include "engine/ui/control.h"

namespace pitwall {

/// A horizontal slider, filled in its `color`.
class Slider : public Control {
 public:
  static void Describe(TypeInfo& type);

  float minValue = 0;
  float maxValue = 1;
  /// Values are multiples of it; 0 for any.
  float step = 0;
  /// Assigning it raises no event.
  float value = 0;
  Color track = kBlack;
  Event onChange;

  void OnPress(Vec2 point) override;
  bool TakesDrags() const override { return true; }
  void OnDrag(Vec2 point, Vec2) override { OnPress(point); }
  bool OnMove(IVec2 direction) override;
  void Paint(Painter& painter) const override;

 private:
  void Change(float wanted);
};

}  // namespace pitwall
