#pragma once

#include <string>

#include "bake/track/layout.h"

namespace pitwall::bake {

/// The circuit from above as an SVG picture of 4:3, for the hub and the calendar.
std::string OutlinePicture(const TrackLayout& layout);

}  // namespace pitwall::bake
