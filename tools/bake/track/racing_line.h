#pragma once

#include "bake/track/layout.h"

namespace pitwall {

/// Finds the line that bends least, and from it the lap's length and each corner's apex and speed. Between `from` and
/// `to`, distances past the start line, the line is held straight along one `side` of the road.
void LayRacingLine(TrackLayout& layout, float from, float to, int side);

/// Turn-in, apex and exit of every corner that needs braking for; the start line; the sectors.
void LayWaypoints(TrackLayout& layout);

}  // namespace pitwall
