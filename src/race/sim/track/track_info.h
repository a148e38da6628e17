#pragma once

#include <string>
#include <vector>

#include "engine/physics/path_follower.h"
#include "engine/render/camera.h"

namespace pitwall {

/// A point of the racing line that cars head for.
struct TrackWaypointInfo {
  enum class TrackType { STRAIGHT, BREAKINGPOINT, TURNIN, MIDDLE, APEX, EXITPOINT };
  /// The side of the road that the line is on.
  enum class TrackSide { CENTER, LEFT, RIGHT };

  static void Describe(TypeInfo& type);

  TrackType type = TrackType::STRAIGHT;
  TrackSide side = TrackSide::LEFT;
  /// The share of full speed at which it is passed.
  float speed = 1;
  bool isSector = false;
  /// Taken from the path unless given.
  Vec3 position{0};
};

/// A circuit as the race sees it. Positions and lengths along the track are shares of a lap; offsets are world units to
/// the right of the racing line.
class TrackInfo : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::string trackName;
  bool oval = false;
  int laps = 24;
  float chanceRain = 0.18f;
  /// The racing line. Each car follows a copy.
  Ref<PathFollower> path;
  /// One for each of the path's; the first is the start line.
  std::vector<TrackWaypointInfo> waypoints;
  float trackPositionCarLength = 0.0015f;
  /// Laps each game second at a raw speed of 1.
  float speedBias = 1;

  /// For odd and for even grid positions.
  float gridOffset1 = -10;
  float gridOffset2 = -5;
  float startPosition = 0;
  float gridGap = 0.003f;

  bool pitLeft = false;
  bool pitIsShort = false;
  float pitOffset = 20;
  /// How far beside the lane a car is drawn while it stands in its box.
  float pitBoxInset = 0;
  float pitStart = 0.9f;
  float pitEnd = 0.02f;
  float pitExitSpeed = 6.5f;
  /// The share of `pitOffset` that a car steers back before it races again.
  float pitExitPct = 0.75f;

  // The cameras are set up for this track when it starts, so a view hands its own over in `OnCreate`.
  Ref<Camera> mapCam;
  float mapViewSize = 400;
  float mapXOffset = 0;
  float mapYOffset = 0;
  /// The TV camera's rig, which starts turned to the coverage and then swings behind the selected car.
  Ref<Object> tvChopper;
  /// Looks straight down from its rig; it is rolled so that the coverage runs up the picture.
  Ref<Camera> satCamera;
  /// The heading of the TV coverage, in degrees of yaw.
  float tvCoverageAngle = 0;

  /// -1 for left, 1 for right.
  float PitSide() const { return pitLeft ? -1 : 1; }
  float PitBoxPosition(int pitsSlot) const;
  /// Any index from -1 on wraps around the lap.
  const TrackWaypointInfo& Waypoint(int index) const {
    return waypoints[(index + waypoints.size()) % waypoints.size()];
  }

  Result<> Validate() const override;

 private:
  void OnCreate() override;
  void Start() override;
};

}  // namespace pitwall
