#pragma once

#include <vector>

#include "bake/scenery/site.h"

namespace pitwall::bake {

/// The lane with its boxes. It is asphalt, and belongs with the road.
Shape PitAsphalt(const Site& site);

/// The walls, the control tower and the paddock's ground.
void AddPits(Site& site);

/// One team's garage, crew and transporters in its `Livery`, for a lane whose boxes are close together or not.
std::vector<ModelBuilder::Level> TeamPit(bool shortLane);
/// Where each team's `TeamPit` stands, in the order of the boxes.
std::vector<Pose> TeamPitPoses(const TrackLayout& layout);

}  // namespace pitwall::bake
