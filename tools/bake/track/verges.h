#pragma once

#include "bake/track/layout.h"

namespace pitwall {

/// Lays kerbs, gravel traps and barriers. Needs the corners and the pit lane.
void LayVerges(TrackLayout& layout);

}  // namespace pitwall
