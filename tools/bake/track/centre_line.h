#pragma once

#include "bake/track/description.h"
#include "bake/track/layout.h"

namespace pitwall {

/// Lays the samples and the corners' extents. The start line comes `startLine` after the main straight begins, and that
/// straight must be `straightNeeded` long.
Result<> LayCentreLine(const TrackDescription& track, float startLine, float straightNeeded, TrackLayout& layout);

/// Names a sample for an error message, by the nearest corner of the file.
std::string DescribePlace(const TrackDescription& track, const TrackLayout& layout, int sample);

/// Refuses a road that crosses or touches itself.
Result<> CheckClearOfItself(const TrackDescription& track, const TrackLayout& layout);

/// Moves the middle of the circuit to the origin and sets the bounds.
void CentreOnOrigin(TrackLayout& layout);

}  // namespace pitwall
