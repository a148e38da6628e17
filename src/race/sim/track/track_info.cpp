/*
 * Holds a circuit's settings, checks that they fit together and prepares its waypoints and
 * cameras. OnCreate fills in waypoint positions from the path, and Start then applies the map and
 * TV settings to whichever cameras are present. PitBoxPosition turns a pit slot into a place on
 * the lap.
 */
#include "race/sim/track/track_info.h"

#include "engine/device/device.h"
#include "engine/scene/describe.h"

namespace pitwall {
namespace {

constexpr float kNarrowScreen = 1.34f;
constexpr float kNarrowMapGrowth = 1.23f;

}  // namespace

void TrackWaypointInfo::Describe(TypeInfo& type) {
  type.Field("type", &TrackWaypointInfo::type);
  type.Field("side", &TrackWaypointInfo::side);
  type.Field("speed", &TrackWaypointInfo::speed);
  type.Field("isSector", &TrackWaypointInfo::isSector);
  type.Field("position", &TrackWaypointInfo::position);
}

void TrackInfo::Describe(TypeInfo& type) {
  type.Field("trackName", &TrackInfo::trackName);
  type.Field("oval", &TrackInfo::oval);
  type.Field("laps", &TrackInfo::laps);
  type.Field("chanceRain", &TrackInfo::chanceRain);
  type.Field("path", &TrackInfo::path);
  type.Field("waypoints", &TrackInfo::waypoints);
  type.Field("trackPositionCarLength", &TrackInfo::trackPositionCarLength);
  type.Field("speedBias", &TrackInfo::speedBias);
  type.Field("gridOffset1", &TrackInfo::gridOffset1);
  type.Field("gridOffset2", &TrackInfo::gridOffset2);
  type.Field("startPosition", &TrackInfo::startPosition);
  type.Field("gridGap", &TrackInfo::gridGap);
  type.Field("pitLeft", &TrackInfo::pitLeft);
  type.Field("pitIsShort", &TrackInfo::pitIsShort);
  type.Field("pitOffset", &TrackInfo::pitOffset);
  type.Field("pitBoxInset", &TrackInfo::pitBoxInset);
  type.Field("pitStart", &TrackInfo::pitStart);
  type.Field("pitEnd", &TrackInfo::pitEnd);
  type.Field("pitExitSpeed", &TrackInfo::pitExitSpeed);
  type.Field("pitExitPct", &TrackInfo::pitExitPct);
  type.Field("mapCam", &TrackInfo::mapCam);
  type.Field("mapViewSize", &TrackInfo::mapViewSize);
  type.Field("mapXOffset", &TrackInfo::mapXOffset);
  type.Field("mapYOffset", &TrackInfo::mapYOffset);
  type.Field("tvChopper", &TrackInfo::tvChopper);
  type.Field("satCamera", &TrackInfo::satCamera);
  type.Field("tvCoverageAngle", &TrackInfo::tvCoverageAngle);
}

float TrackInfo::PitBoxPosition(int pitsSlot) const {
  // With the default track values, slot 19 lies 78 car lengths past pitStart: 0.9 + 0.117 = 1.017,
  // which wraps to 0.017, just beyond the start line.
  const float carLengths = pitIsShort ? 30 + 1.4f * pitsSlot : 40 + 2.0f * pitsSlot;
  return Repeat(pitStart + trackPositionCarLength * carLengths, 1);
}

Result<> TrackInfo::Validate() const {
  // Comes first because the checks below go through the path.
  if (!path || !path->path) return Fail("a track needs a path");
  const std::size_t onPath = path->path->Waypoints().size();
  if (waypoints.size() != onPath)
    return Fail("the track has {} waypoints, but its path has {}", waypoints.size(), onPath);
  // The count is tested first, so an empty list is never indexed.
  if (onPath < 3 || path->path->Waypoints()[0] != 0)
    return Fail("a track needs three waypoints, the first on the start line");
  if (pitStart <= 0.5f || pitStart >= 1) return Fail("pitStart must lie in the second half of the lap");
  // A forecast has to differ from the weather, so it cannot always be rain.
  if (chanceRain < 0 || chanceRain >= 1) return Fail("chanceRain must be from 0 up to, but not including, 1");
  return {};
}

void TrackInfo::OnCreate() {
  for (int i = 0; i < std::ssize(waypoints); ++i) {
    // A position of zero stands for one not given. The same index serves the path because Validate
    // demands equal counts.
    if (waypoints[i].position == Vec3(0)) waypoints[i].position = path->WaypointPoint(i);
  }
}

void TrackInfo::Start() {
  if (mapCam) {
    const Vec2 screen = Slot<Device>().screenSize;
    // A 1024 by 768 screen has a ratio of 1.333 and counts as narrow, so a view size of 400 grows
    // to 492.
    if (screen.x <= kNarrowScreen * screen.y) mapViewSize *= kNarrowMapGrowth;
    mapCam->orthographicSize = mapViewSize;
    mapCam->GetObject().SetLocalPosition({mapXOffset, mapYOffset, 0});
  }
  if (tvChopper) tvChopper->SetLocalRotation(FromEuler({0, tvCoverageAngle, 0}));
  // A heading of 30 degrees yaws the chopper by 30 but rolls this camera by -30.
  if (satCamera) satCamera->GetObject().SetLocalRotation(FromEuler({0, 0, -tvCoverageAngle}));
}

}  // namespace pitwall
