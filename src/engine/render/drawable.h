#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace pitwall {

/// A component that cameras draw while it is live, if their culling mask has its object's layer.
class Drawable : public Component {
 public:
  /// Called for each camera; must not change the course of the game, which also runs without drawing.
  virtual void AddTo(DrawList& list) const = 0;
};

}  // namespace pitwall
