/*
 * Eases two values between 0 and 1 towards the hover and press state that the event system
 * reports. `Animate` updates them, and `Paint` and `StateScale` turn them into tint and size.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/event_system.h"
#include "engine/ui/painter.h"

namespace pitwall {
namespace {

constexpr float kReactionSeconds = 0.08f;
constexpr float kHoverLightening = 0.08f;
constexpr float kPressDarkening = 0.12f;
/// A pressed button draws in by this many units, which is 3 % of a usual one.
constexpr float kPressInset = 6;

}  // namespace

void Button::Describe(TypeInfo& type) {
  Control::Describe(type);
  type.Field("onClick", &Button::onClick);
  type.Field("onPress", &Button::onPress);
  type.Field("onRelease", &Button::onRelease);
}

void Button::Animate() {
  const EventSystem& events = Slot<EventSystem>();
  // A full change takes 0.08 seconds of real time, whatever the frame rate.
  const float step = Time::RealDelta() / kReactionSeconds;
  _hover = MoveTowards(_hover, interactable && events.Hovered() == this ? 1 : 0, step);
  _press = MoveTowards(_press, events.Pressed() == this ? 1 : 0, step);
}

// At 200 units or less a full press gives 0.97, at 600 units 0.99.
float Button::StateScale() const { return 1 - _press * kPressInset / std::max(Size().x, 200.0f); }

void Button::Paint(Painter& painter) const {
  // A copy, so that dropping the shadow leaves the button's own setting alone.
  Surface surface = *this;
  if (!interactable) surface.shadow = 0;
  painter.DrawSurface(Whole(), surface);
  painter.DrawBox(Whole(), radius, {kWhite.WithAlpha(kHoverLightening * _hover * (1 - _press))});
  painter.DrawBox(Whole(), radius, {kBlack.WithAlpha(kPressDarkening * _press)});
  PaintCaption(painter, color);
}

}  // namespace pitwall
