#pragma once

#include <vector>

#include "bake/scenery/site.h"

namespace pitwall::bake {

/// Grandstands, the gantry, bridges, marshals, boards and lights.
void AddTrackside(Site& site);

/// Puts up the billboards' frames, and says where their pictures go: each pose is that of a unit quad.
std::vector<Pose> AddBillboards(Site& site);

}  // namespace pitwall::bake
