#pragma once

#include "engine/render/drawable.h"

namespace pitwall {

/// Streaks of rain in front of every perspective camera, wherever it is.
class Rainfall : public Drawable {
 public:
  static void Describe(TypeInfo& type);

  int drops = 420;
  Vec3 velocity{5, -26, 2};
  Color color = Color::Hex(0xE4ECF4, 0.42f);

  void AddTo(DrawList& list) const override;
};

}  // namespace pitwall
