#pragma once

#include <memory>

#include "engine/physics/closed_path.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace pitwall {

/// Moves a target along a closed path at an even speed, facing forward. The path lies in the space of the follower's
/// own object; a copy of that object is another follower on the same path.
class PathFollower : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::shared_ptr<const ClosedPath> path;
  Ref<Object> target;
  /// Laps each game second; not below 0.
  float velocityBias = 0;
  bool playing = false;

  /// For each waypoint reached by playing, once and in order however long the step: its index, and how many game
  /// seconds ago that was. The follower is already at the end of its step.
  Signal<int, float> waypointPassed;

  void Play() { playing = true; }
  float Position() const { return _position; }
  /// Wraps into 0..1 and moves the target at once. A jump passes no waypoints.
  void SetPosition(float position);
  /// In the world.
  Vec3 WaypointPoint(int index) const { return GetObject().ToWorld(path->At(path->Waypoints()[index]).point); }

  Result<> Validate() const override;

 private:
  void Animate() override;

  float _position = 0;
};

}  // namespace pitwall
