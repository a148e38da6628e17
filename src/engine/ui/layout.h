#pragma once

#include <optional>
#include <vector>

#include "engine/ui/widget.h"

namespace pitwall {

/// Gives widgets their rectangles. Widths are settled first, since the height of wrapped text depends on them, and
/// only what has changed is worked out again.
class Layout {
 public:
  /// Lays out the active widgets below `root` and lists them in painting order.
  static void Run(Widget& root, Vec2 size, std::vector<Widget*>& placed);

  /// The height that a widget's children need inside that width.
  static float ChildrenHeight(const Widget& widget, float width);

 private:
  using Known = std::optional<float>;
  using Widgets = std::vector<Widget*>;

  static bool Refresh(Widget& widget);
  static bool RefreshChildren(Widget& widget, const Object& below, std::size_t& count);

  static float NaturalWidth(Widget& widget);
  static float HeightAt(Widget& widget, float width, Known room = {});
  static float WidthIn(Widget& widget, float room, bool stretch);
  static float HeightIn(Widget& widget, float width, float room, bool stretch);
  static Widgets InFlow(const Widget& widget);
  static std::vector<float> FlowWidths(const Widget& widget, const Widgets& flow, float width);
  static std::vector<float> ShareOut(const Widget& widget, const Widgets& flow, std::vector<float> sizes, int axis,
                                     float room);
  static std::vector<float> GridRowHeights(const Widget& widget, const Widgets& flow, const std::vector<float>& widths);

  static void Arrange(Widget& widget, const Rect& rect);
  static void ArrangeLine(const Widget& widget, const Rect& area);
  static void ArrangeGrid(const Widget& widget, const Rect& area);
  static void Pin(Widget& widget, const Rect& area, Vec2 toward, bool stretch);
  static void Place(Widget& widget, const Placement& parent, std::vector<Widget*>& placed);
};

}  // namespace pitwall
