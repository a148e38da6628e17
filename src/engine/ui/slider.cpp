/*
 * Turns presses, drags and key moves into a value between the two ends and paints it as a filled
 * track with a knob. Input goes through Change, which snaps, limits and reports it.
 */
#include "engine/ui/slider.h"

#include "engine/scene/describe.h"
#include "engine/ui/painter.h"

namespace pitwall {
namespace {

constexpr float kKnobRadius = 11;
constexpr float kTrackRadius = 4;
/// Presses of a key from one end to the other, unless the step is coarser.
constexpr float kKeySteps = 20;

}  // namespace

void Slider::Describe(TypeInfo& type) {
  Control::Describe(type);
  type.Field("minValue", &Slider::minValue);
  type.Field("maxValue", &Slider::maxValue);
  type.Field("step", &Slider::step);
  type.Field("value", &Slider::value);
  type.Field("track", &Slider::track);
  type.Field("onChange", &Slider::onChange);
}

void Slider::OnPress(Vec2 point) {
  const Rect bounds = Placed().bounds;
  // The knob's centre stays one radius inside each end, so the press is measured over that same
  // stretch, as in Paint.
  Change(Lerp(minValue, maxValue, InverseLerp(bounds.min.x + kKnobRadius, bounds.max.x - kKnobRadius, point.x)));
}

bool Slider::OnMove(IVec2 direction) {
  if (direction.x == 0) return false;
  Change(value + static_cast<float>(direction.x) * std::max(step, (maxValue - minValue) / kKeySteps));
  return true;
}

void Slider::Change(float wanted) {
  // Snapping comes before limiting, so an end can be reached off the step: with a step of 0.4 and
  // a maximum of 1, 1 becomes 1.2 and then 1.
  if (step > 0) wanted = std::round(wanted / step) * step;
  wanted = std::max(minValue, std::min(wanted, maxValue));
  // The value is stored before the event, so listeners read the new one; an unchanged value raises
  // none.
  if (wanted != std::exchange(value, wanted)) onChange.Invoke();
}

void Slider::Paint(Painter& painter) const {
  PaintSurface(painter);
  const float middle = Size().y / 2;
  const Vec2 knob{Lerp(kKnobRadius, Size().x - kKnobRadius, InverseLerp(minValue, maxValue, value)), middle};
  const Vec2 start{0, middle - kTrackRadius};
  painter.DrawBox({start, {Size().x, middle + kTrackRadius}}, kTrackRadius, {track});
  painter.DrawBox({start, {knob.x, middle + kTrackRadius}}, kTrackRadius, {color});
  painter.DrawSurface(Rect{knob, knob}.Grown(kKnobRadius), {.fill = kWhite, .radius = kKnobRadius, .shadow = 4});
}

}  // namespace pitwall
