/*
 * Paints a slider as a track with a proportional handle.
 */
#include "engine/ui/scrollbar.h"

#include "engine/scene/describe.h"
#include "engine/ui/painter.h"

namespace pitwall {

void Scrollbar::Describe(TypeInfo& type) {
  Slider::Describe(type);
  type.Field("handleSize", &Scrollbar::handleSize);
}

void Scrollbar::Paint(Painter& painter) const {
  const float length = Size().x * Clamp01(handleSize);
  // The handle moves only through the free part: 20 long in 100, it starts between 0 and 80.
  const float left = (Size().x - length) * InverseLerp(minValue, maxValue, value);
  painter.DrawBox(Whole(), radius, {track});
  painter.DrawBox(Rect::At({left, 0}, {length, Size().y}), radius, {color});
}

}  // namespace pitwall
