/*
 * Lays out trees of widgets, finds the widget under a point and paints them onto a target.
 * `Refresh` fills the list that `WidgetAt` and `Draw` walk, so it has to run first; `Draw` does so
 * itself. Painting walks the list forward and pointing walks it backward, so what was painted last
 * is hit first.
 */
#include "engine/ui/canvas.h"

#include "engine/core/stable_sort.h"
#include "engine/device/device.h"
#include "engine/render/xr.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"

namespace pitwall {
namespace {

constexpr float kRingWidth = 3;
constexpr float kRingClearance = 3;
constexpr float kRingGlow = 6;

void PaintFocusRing(Painter& painter, const Control& control) {
  constexpr float kReach = kRingClearance + kRingWidth;
  Placement placement = control.Placed();
  // The ring lies outside the control, whose own clip could cut it off.
  placement.clip = placement.clip.Grown(kReach);
  painter.Place(placement);
  const Rect ring = Rect{Vec2(0), control.Size()}.Grown(kReach);
  const float radius = control.radius + kReach;
  painter.DrawBox(ring.Grown(kRingWidth), radius + kRingWidth,
                  {.color = control.highlight.WithAlpha(0.3f), .stroke = kRingGlow, .blur = kRingGlow});
  painter.DrawBox(ring, radius, {.color = control.highlight, .stroke = kRingWidth});
}

/// Pixels for each unit of a canvas that has these pixels.
float UnitOf(IVec2 pixels) {
  // At 1920 by 1200 the scales are 1.5 and 1.67; the smaller one makes the canvas 1280 by 800
  // units. Counting at least one pixel keeps the scale above 0, because `SizeInUnits` divides by
  // it.
  const Vec2 scale = Vec2(glm::max(pixels, 1)) / Canvas::kDesignSize;
  return std::min(scale.x, scale.y);
}

}  // namespace

void Canvas::Describe(TypeInfo& type) {
  Widget::Describe(type);
  type.Field("order", &Canvas::order);
  type.Field("fixedToView", &Canvas::fixedToView);
  type.Field("onWindow", &Canvas::onWindow);
}

Result<> Canvas::Validate() const {
  const Object* parent = GetObject().Parent();
  if (parent && parent->GetInParents<Canvas>()) return Fail("a canvas cannot lie inside another");
  return {};
}

namespace {

std::vector<Canvas*> LiveCanvases(bool onWindow) {
  std::vector<Canvas*> canvases = FindAll<Canvas>();
  std::erase_if(canvases, [&](const Canvas* canvas) {
    return !canvas->IsLive() || !canvas->IsOnScreen() || canvas->IsOnWindow() != onWindow;
  });
  // Stable, so that canvases of equal order stay in the order in which they were found.
  StableSort(canvases, [](const Canvas* a, const Canvas* b) { return a->order < b->order; });
  return canvases;
}

}  // namespace

std::vector<Canvas*> Canvas::OnScreen() { return LiveCanvases(false); }

void Canvas::DrawScreen(const gpu::Target& target) {
  for (Canvas* canvas : OnScreen()) canvas->Draw(target);
}

std::vector<Canvas*> Canvas::OnWindow() { return LiveCanvases(true); }

void Canvas::DrawWindow(const gpu::Target& target) {
  for (Canvas* canvas : OnWindow()) canvas->Draw(target);
}

// Without an interface size, a canvas meant for the window counts as one of the screen's.
bool Canvas::IsOnWindow() const { return onWindow && Slot<XR>().interfaceSize.x > 0; }

IVec2 Canvas::ScreenPixels() { return Slot<XR>().ViewPixels(Slot<Device>().screenSize); }

Vec2 Canvas::ScreenPixel(Vec2 windowPixel) {
  const XR& xr = Slot<XR>();
  if (!xr.ShowsInterfaceToEyes()) return windowPixel;
  const float eyeWidth = static_cast<float>(ScreenPixels().x);
  // The eyes lie side by side: if each is 1000 pixels wide, 1200 becomes 200. Subtracting the
  // shift undoes the one that `Draw` applies.
  return Vec2{windowPixel.x >= eyeWidth ? windowPixel.x - eyeWidth : windowPixel.x, windowPixel.y} - xr.interfaceShift;
}

Vec2 Canvas::DrawingShift() {
  const XR& xr = Slot<XR>();
  return xr.ShowsInterfaceToEyes() ? xr.interfaceShift : Vec2(0);
}

float Canvas::FocalPixels() {
  // Half the height over the tangent of half the angle: 1000 pixels at 90 degrees give 500.
  return static_cast<float>(ScreenPixels().y) * 0.5f / std::tan(glm::radians(Slot<XR>().interfaceFieldOfView) * 0.5f);
}

float Canvas::ScreenPixelsPerUnit() { return UnitOf(ScreenPixels()); }

float Canvas::PixelsPerUnit() const { return IsOnWindow() ? UnitOf(Slot<Device>().screenSize) : ScreenPixelsPerUnit(); }

Vec2 Canvas::SizeInUnits() const {
  return Vec2(IsOnWindow() ? Slot<Device>().screenSize : ScreenPixels()) / PixelsPerUnit();
}

void Canvas::Refresh() { Layout::Run(*this, SizeInUnits(), _widgets); }

Widget* Canvas::WidgetAt(Vec2 point) const {
  for (auto widget = _widgets.rbegin(); widget != _widgets.rend(); ++widget) {
    if ((*widget)->Placed().Visible().Contains(point) && (*widget)->Blocks()) return *widget;
  }
  return nullptr;
}

void Canvas::Draw(const gpu::Target& target) {
  Refresh();
  Painter& painter = Slot<Painter>();
  const EventSystem& events = Slot<EventSystem>();
  // Taken from the target, so that the canvas fills its height even if its resolution is not the
  // screen's.
  const float pixelsPerUnit = static_cast<float>(target.Size().y) / Size().y;
  const Vec2 shift = fixedToView || IsOnWindow() ? Vec2(0) : DrawingShift();
  // When the interface hangs off the view, a plain panel that covers the whole canvas, such as a dialog's scrim, stays
  // with the view, so that it goes on covering all that lies behind it.
  const auto coversView = [&](const Widget* widget) {
    // The exact type is compared, so derived widgets move with the rest. One unit of slack
    // forgives rounding.
    return shift != Vec2(0) && typeid(*widget) == typeid(Widget) &&
           widget->Placed().Visible().Grown(1).Intersection(Whole()) == Whole();
  };
  for (auto next = _widgets.begin(); next != _widgets.end();) {
    const bool covering = coversView(*next);
    // Cuts the widgets into runs without changing their order: caption, scrim, button, label
    // become the caption shifted, the scrim unshifted and the last two shifted together. Without a
    // shift nothing counts as covering, and a single run holds them all.
    const auto end = covering ? next + 1 : std::find_if(next, _widgets.end(), coversView);
    painter.Draw(target, pixelsPerUnit, covering ? Vec2(0) : shift, [&] {
      for (const Widget* widget : std::span(next, end)) {
        const Placement& placement = widget->Placed();
        if (!widget->IsEnabled() || placement.opacity <= 0 || placement.Visible().IsEmpty()) continue;
        painter.Place(placement);
        widget->Paint(painter);
      }
    });
    next = end;
  }
  // Comes after the widgets, so that the ring lies over its own canvas, though under canvases
  // drawn later.
  const Control* focus = events.Focus();
  if (focus && events.ShowsFocus() && focus->GetCanvas() == this) {
    painter.Draw(target, pixelsPerUnit, shift, [&] { PaintFocusRing(painter, *focus); });
  }
}

}  // namespace pitwall
