#pragma once

#include "bake/bundle.h"
#include "bake/track/layout.h"

namespace pitwall::bake {

/// All that is seen of a circuit: the prefab "tracks/<id>/scenery" and its models. The prefab's objects are "road",
/// the weathers "sunny", "overcast" and "rainy", a "teamPit" for each team and a "billboard" for each picture.
Files SceneryFiles(const TrackLayout& layout);

/// What every circuit's scenery uses.
Files SharedSceneryFiles();

}  // namespace pitwall::bake
