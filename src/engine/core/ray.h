/*
 * Finds points along a line from an origin, by distance.
 */
#pragma once

#include "engine/core/math.h"

namespace pitwall {

struct Ray {
  Vec3 origin{0};
  /// Of length 1.
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace pitwall
