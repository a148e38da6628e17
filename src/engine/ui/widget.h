#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/box.h"
#include "engine/ui/placement.h"

namespace pitwall {

class Canvas;
class Painter;

/// A rectangle of the interface: a panel, row, column or grid, and the base of all other widgets.
///
/// Its fields are simply assigned. Layout compares them with what it saw last, so a frame that ends as it began costs
/// none. The object's scale and its rotation about z apply around the centre. A disabled widget keeps its place and its
/// children, but is not painted; objects without a widget hand their children on to their parent.
class Widget : public Component, public Box, public Surface {
 public:
  static void Describe(TypeInfo& type);

  /// Moves it, and nothing else, after layout.
  Vec2 offset{0};
  /// Of the widget with all its children.
  float opacity = 1;
  bool clipsChildren = false;
  /// Whether it keeps the pointer and the focus from what lies beneath. Unset, it does if it has a fill.
  std::optional<bool> blocks;

  void Show(bool shown) { GetObject().SetActive(shown); }
  /// Sets the fields that these styles of the theme name.
  void ApplyStyle(std::string_view styles);
  /// The colour that matters most: a panel's fill, a picture's tint, a text's letters.
  virtual void SetColor(Color color);

  /// In the units of its canvas, laid out afresh if need be.
  Rect Bounds() const;
  Canvas* GetCanvas() const;
  /// The size of one unit in pixels of the window or the eye that its canvas lies on.
  float PixelsPerUnit() const;

  // As of the last layout

  const Placement& Placed() const { return _placement; }
  Vec2 Size() const { return _rect.Size(); }
  virtual bool Blocks() const { return blocks.value_or(IsEnabled() && fill.a > 0); }
  virtual void Paint(Painter& painter) const;
  /// Whether it paints something of its own once it has a size: a fill, a border, a shadow, a picture or letters.
  virtual bool HasLooks() const;

 protected:
  /// The fill and the border alone, for a control that draws the rest itself and no caption.
  void PaintSurface(Painter& painter) const;
  /// Catches up with changed fields, and says whether the content may need another size.
  virtual bool RefreshContent() { return false; }
  /// Of what the widget itself shows, without padding.
  virtual float ContentWidth() const { return 0; }
  virtual float ContentHeight(float /*width*/) const { return 0; }
  /// Gets the area inside the padding, and returns the one for the children.
  virtual Rect ArrangeContent(const Rect& inside) { return inside; }
  /// Whether it gives way when its row or column is too short.
  virtual bool Shrinks(int axis) const { return axis == 0; }

  virtual Vec2 ChildrenOffset() const { return Vec2(0); }
  /// What its state adds to the object's scale and to `opacity`.
  virtual float StateScale() const { return 1; }
  virtual float StateOpacity() const { return 1; }

  Rect Whole() const { return {Vec2(0), Size()}; }
  Rect Inside() const { return padding.Inside(Whole()); }

 private:
  friend class Layout;

  Box _laidOutAs;
  std::vector<Widget*> _children;
  std::optional<float> _naturalWidth;
  /// The last width asked about, and the height that goes with it.
  std::optional<Vec2> _measured;
  bool _arranged = false;
  /// In the parent's units.
  Rect _rect;
  Placement _placement;
};

}  // namespace pitwall
