/*
 * Scrolls children that are laid out at full height by offsetting them with the position. Each
 * layout sets the range, while wheel, keys, drags and Reveal change the position, and Animate lets
 * a flick glide on after the drag ends.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"

namespace pitwall {
namespace {

constexpr float kNotch = 64;
constexpr float kRevealMargin = 16;
constexpr float kBarWidth = 4;
constexpr float kBarGrip = 16;
constexpr float kShortestThumb = 32;
/// The share of a flick's speed that is left after a second.
constexpr float kGlide = 0.02f;

}  // namespace

void ScrollView::Describe(TypeInfo& type) {
  Control::Describe(type);
  type.Action("ScrollToTop", &ScrollView::ScrollToTop);
}

void ScrollView::ScrollTo(float position) {
  // Kept unclamped, since Position() clamps on reading and so follows a range that changes later.
  _position = position;
  _velocity = 0;
}

void ScrollView::Reveal(const Widget& widget) {
  const Rect wanted = widget.Bounds().Grown(kRevealMargin);
  const Rect view = Placed().bounds;
  const float below = std::max(0.0f, wanted.max.y - view.max.y);
  // With the view from 0 to 100 and 90 to 130 wanted, it scrolls by 30. If the widget is too tall
  // for the view, the smaller distance wins and its top is shown.
  ScrollTo(Position() + std::min(below, wanted.min.y - view.min.y));
}

bool ScrollView::IsFocusable() const {
  const auto focusableInside = [&](const Control* control) { return control != this && control->IsFocusable(); };
  return IsOperable() && _range > 0 && std::ranges::none_of(GetObject().GetAllInChildren<Control>(), focusableInside);
}

void ScrollView::OnPress(Vec2 point) {
  _holdingBar = point.x > Placed().bounds.max.x - kBarGrip;
  _velocity = 0;
}

void ScrollView::OnDrag(Vec2, Vec2 movement) {
  _dragging = true;
  // The thumb's free travel stands for the whole range: at a height of 200 and a range of 600 the
  // thumb is 50, so a unit of drag scrolls by 4.
  if (_holdingBar) return ScrollTo(Position() + movement.y * _range / std::max(1.0f, Size().y - ThumbLength()));
  _position = Position() - movement.y;
  if (Time::RealDelta() > 0) _velocity = Lerp(_velocity, -movement.y / Time::RealDelta(), 0.5f);
}

bool ScrollView::OnWheel(float notches) {
  const float before = Position();
  ScrollTo(before - notches * kNotch);
  return Position() != before;
}

bool ScrollView::OnMove(IVec2 direction) { return OnWheel(static_cast<float>(-direction.y)); }

void ScrollView::Animate() {
  if (_dragging || std::abs(_velocity) < 1) return;
  _position += _velocity * Time::RealDelta();
  // The power of the elapsed time makes the glide independent of the frame rate.
  _velocity *= std::pow(kGlide, Time::RealDelta());
}

Rect ScrollView::ArrangeContent(const Rect& inside) {
  const float needed = Layout::ChildrenHeight(*this, inside.Size().x);
  // Rounding down keeps a leftover fraction of a unit from making the view scrollable.
  _range = std::max(0.0f, std::floor(needed - inside.Size().y));
  return {inside.min, inside.max + Vec2(0, _range)};
}

float ScrollView::ThumbLength() const { return std::max(kShortestThumb, Size().y * Size().y / (Size().y + _range)); }

void ScrollView::Paint(Painter& painter) const {
  PaintSurface(painter);
  if (_range <= 0) return;
  const Vec2 corner{Size().x - kBarWidth, (Size().y - ThumbLength()) * Position() / _range};
  painter.DrawBox(Rect::At(corner, {kBarWidth, ThumbLength()}), kBarWidth / 2, {color});
}

}  // namespace pitwall
