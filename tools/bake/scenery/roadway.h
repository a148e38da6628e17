#pragma once

#include "bake/scenery/site.h"

namespace pitwall::bake {

/// The asphalt with its lines, grid and rubber: all that darkens in the rain.
Shape Asphalt(const Site& site);

/// Kerbs, run-off, gravel and mown grass, and the barriers, fences and tyre walls behind them.
void AddVerges(Site& site);

/// A length of barrier between two points on the ground.
void AddWall(Shape& shape, Vec3 from, Vec3 to, Vec3 outwardFrom, Vec3 outwardTo, Paint paint);

}  // namespace pitwall::bake
