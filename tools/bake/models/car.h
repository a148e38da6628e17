#pragma once

#include "bake/bundle.h"
#include "bake/kit/shape.h"

namespace pitwall::bake {

enum class Detail { Coarse, Medium, Fine };

/// A wheel of radius 1 and width 1 on an axle along x.
Shape Wheel(Paint ring, Detail detail);

/// The models below "models/car/". The car points along z, stands on y = 0, and is 5.3 long and 2.1 wide.
Files CarModels();

}  // namespace pitwall::bake
