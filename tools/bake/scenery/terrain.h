#pragma once

#include "bake/scenery/site.h"

namespace pitwall::bake {

/// Land and water out to the horizon, and the mountains around them.
void AddTerrain(Site& site);

}  // namespace pitwall::bake
