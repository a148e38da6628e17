#pragma once

#include "engine/ui/control.h"

namespace pitwall {

/// Lays out its children at their full height and scrolls through them by wheel, drag, bar or focus. The bar, in its
/// `color`, runs in the right padding.
class ScrollView : public Control {
 public:
  ScrollView() { clipsChildren = true; }

  static void Describe(TypeInfo& type);

  /// In units from the top.
  float Position() const { return std::clamp(_position, 0.0f, _range); }
  void ScrollTo(float position);
  void ScrollToTop() { ScrollTo(0); }
  /// As little as it takes to show all of a widget inside.
  void Reveal(const Widget& widget);

  /// Only if there is something to scroll to, and no control inside would take the focus there.
  bool IsFocusable() const override;
  void OnPress(Vec2 point) override;
  void OnRelease() override { _dragging = _holdingBar = false; }
  bool TakesDrags() const override { return _range > 0; }
  bool TakesSubmit() const override { return false; }
  void OnDrag(Vec2 point, Vec2 movement) override;
  bool OnWheel(float notches) override;
  bool OnMove(IVec2 direction) override;
  void Paint(Painter& painter) const override;

 private:
  void Animate() override;
  Rect ArrangeContent(const Rect& inside) override;
  bool Shrinks(int) const override { return true; }
  Vec2 ChildrenOffset() const override { return {0, -Position()}; }
  float ThumbLength() const;

  float _position = 0;
  float _range = 0;
  /// Units a second, after a flick.
  float _velocity = 0;
  bool _dragging = false;
  bool _holdingBar = false;
};

}  // namespace pitwall
