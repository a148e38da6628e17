#pragma once

#include <map>
#include <string>

#include "bake/track/layout.h"

namespace pitwall {

/// What the race needs of a track's bundle, by path: the scene, the racing line and the ground that the wheels sense.
/// The scene shows the prefab "tracks/<id>/scenery", which is made elsewhere.
std::map<std::string, std::string> TrackSceneFiles(const TrackLayout& layout);

}  // namespace pitwall
