/*
 * Applies a notch layout once, at start: listeners of `OnNotch` run first, then each vector that
 * is not zero overwrites its part of the widget's layout.
 */
#include "uikit/layout/notch_adjuster.h"

#include "engine/device/device.h"
#include "engine/scene/describe.h"
#include "engine/ui/widget.h"

namespace pitwall {

void NotchAdjuster::Describe(TypeInfo& type) {
  type.Field("offsetMin", &NotchAdjuster::offsetMin);
  type.Field("offsetMax", &NotchAdjuster::offsetMax);
  type.Field("sizeDelta", &NotchAdjuster::sizeDelta);
  type.Field("position", &NotchAdjuster::position);
  type.Field("OnNotch", &NotchAdjuster::OnNotch);
}

void NotchAdjuster::Start() {
  Widget* widget = GetObject().Get<Widget>();
  if (!Slot<Device>().hasNotch || !widget) return;
  OnNotch.Invoke();

  constexpr Vec2 kUnset{0};
  Edges& margin = widget->margin;
  // A vector counts as a whole: (40, 0) sets the left margin to 40 and the bottom one to 0.
  if (offsetMin != kUnset) std::tie(margin.before.x, margin.after.y) = std::pair(offsetMin.x, offsetMin.y);
  // Inward is negative at the upper right corner, hence the signs: (-40, -20) gives a right margin
  // of 40 and a top one of 20.
  if (offsetMax != kUnset) std::tie(margin.after.x, margin.before.y) = std::pair(-offsetMax.x, -offsetMax.y);
  if (sizeDelta != kUnset) std::tie(widget->width, widget->height) = std::pair(sizeDelta.x, sizeDelta.y);
  if (position != kUnset) widget->offset = position;
}

}  // namespace pitwall
