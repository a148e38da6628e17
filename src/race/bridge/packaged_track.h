#pragma once

#include <string_view>

#include "engine/core/result.h"

namespace pitwall {

/// Whether a track of that id ships with the game.
bool IsPackagedTrack(std::string_view trackID);

/// Makes a packaged track's scene loadable for the rest of the run, so that it can be opened without the career's
/// loading scene.
Result<> MountPackagedTrack(std::string_view trackID);

}  // namespace pitwall
