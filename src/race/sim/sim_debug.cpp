/*
 * Publishes the settings for trying out a track and applies the lap override when the component is
 * created.
 */
#include "race/sim/sim_debug.h"

#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "race/sim/track/track_info.h"

namespace pitwall {

void SimDebug::Describe(TypeInfo& type) {
  type.Field("debugEnabled", &SimDebug::debugEnabled);
  type.Field("skipQuali", &SimDebug::skipQuali);
  type.Field("testTrackEdge", &SimDebug::testTrackEdge);
  type.Field("testTeamCount", &SimDebug::testTeamCount);
  type.Field("forceConstantDriverPerformance", &SimDebug::forceConstantDriverPerformance);
  type.Field("overrideLaps", &SimDebug::overrideLaps);
}

void SimDebug::OnCreate() {
  TrackInfo* track = Find<TrackInfo>();
  // Overwrites the track's own count, so later readers of `laps` see the override.
  if (track && debugEnabled && overrideLaps > 0) track->laps = overrideLaps;
}

}  // namespace pitwall
