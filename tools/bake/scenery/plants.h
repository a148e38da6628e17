#pragma once

#include "bake/kit/shape.h"

namespace pitwall::bake {

/// What grows, or lies about, in a landscape.
enum class Plant { Pine, Broadleaf, Birch, Cypress, Palm, Acacia, Cactus, Bush, Rock };

struct PlantShapes {
  Shape near;
  /// A handful of triangles with the same outline.
  Shape far;
  float shadowSize = 0;
};

/// Trunks reach below y = 0, so that they stand on a slope too.
PlantShapes Grow(Plant plant, Paint foliage);

}  // namespace pitwall::bake
