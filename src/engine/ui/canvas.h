#pragma once

#include <vector>

#include "engine/render/gpu/target.h"
#include "engine/ui/widget.h"

namespace pitwall {

/// The root of a tree of widgets, spread over the screen. It is at least 1280 by 720 units, and as much wider or higher
/// as the screen's shape demands.
class Canvas : public Widget {
 public:
  static constexpr Vec2 kDesignSize{1280, 720};

  static void Describe(TypeInfo& type);

  /// A higher one lies on top. Among equals, the one created later does.
  int order = 0;
  /// In a headset: stays in the middle of the view while the head turns, as a reticle does, where the others stay in
  /// one place in the world.
  bool fixedToView = false;
  /// While the game draws a headset's eyes by itself: lies on the window, over both eyes' pictures and in the window's
  /// pixels, as a menu for setting up the headset before it goes on does, where the others are drawn in each eye.
  bool onWindow = false;

  /// The live canvases that lie on the screen, or in each eye, from the bottom up.
  static std::vector<Canvas*> OnScreen();
  /// Draws them over what the target holds.
  static void DrawScreen(const gpu::Target& target);
  /// The live canvases that lie on the window over the eyes, from the bottom up: none unless the game draws the eyes.
  static std::vector<Canvas*> OnWindow();
  /// Draws them over the window's picture.
  static void DrawWindow(const gpu::Target& target);
  /// The size of one unit on the screen.
  static float ScreenPixelsPerUnit();
  /// The pixels that the interface has: the window's, or one eye's while a headset shows both eyes.
  static IVec2 ScreenPixels();
  /// Where a point of the window lies on the interface's pixels: in a headset, both eyes see the same.
  static Vec2 ScreenPixel(Vec2 windowPixel);
  /// Where the interface is drawn from the target's corner, in pixels.
  static Vec2 DrawingShift();
  /// In a headset, the interface's scale of angles: how many of its pixels from the middle of the view a direction
  /// lies whose angle from straight ahead has a tangent of 1.
  static float FocalPixels();

  /// Brings the layout up to date. That happens on demand, so a run that never draws or points pays nothing for it.
  void Refresh();
  /// In painting order. Good from `Refresh` until the end of the frame.
  const std::vector<Widget*>& Widgets() const { return _widgets; }
  /// The topmost widget that blocks the point, or null. Needs a `Refresh` in this frame.
  Widget* WidgetAt(Vec2 point) const;

  virtual bool IsOnScreen() const { return true; }
  virtual Vec2 SizeInUnits() const;
  /// The size of one of this canvas's units in pixels of the window or the eye that it lies on.
  float PixelsPerUnit() const;
  /// Whether it lies on the window now, over the eyes that the game draws.
  bool IsOnWindow() const;
  void Draw(const gpu::Target& target);

  Result<> Validate() const override;

 private:
  std::vector<Widget*> _widgets;
};

}  // namespace pitwall
