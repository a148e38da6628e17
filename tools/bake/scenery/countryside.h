#pragma once

#include "bake/scenery/site.h"

namespace pitwall::bake {

/// Fills what the circuit has left free with the landscape's sights, its city and its plants.
void AddCountryside(Site& site);

/// A ring of clouds around the origin.
Shape Clouds();

}  // namespace pitwall::bake
