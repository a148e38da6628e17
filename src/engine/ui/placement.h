#pragma once

#include "engine/core/math.h"

namespace pitwall {

/// Where a widget ends up on its canvas, with all that its ancestors add.
struct Placement {
  /// From the widget's own units, whose origin is its top left corner, to those of the canvas.
  glm::mat2 axes{1};
  Vec2 origin{0};
  /// In the canvas's units, and upright.
  Rect bounds;
  Rect clip;
  float opacity = 1;

  Vec2 ToCanvas(Vec2 local) const { return origin + axes * local; }
  Rect Visible() const { return bounds.Intersection(clip); }
};

}  // namespace pitwall
