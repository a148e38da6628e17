#include "engine/physics/path_follower.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"

namespace pitwall {

void PathFollower::Describe(TypeInfo& type) {
  type.Field("path", &PathFollower::path);
  type.Field("target", &PathFollower::target);
  type.Field("velocityBias", &PathFollower::velocityBias);
  type.Field("playing", &PathFollower::playing);
  type.Action("Play", &PathFollower::Play);
}

Result<> PathFollower::Validate() const {
  if (!path) return Fail("a path follower needs a path");
  return {};
}

void PathFollower::SetPosition(float position) {
  _position = Repeat(position, 1);
  if (!target) return;
  const ClosedPath::Pose pose = path->At(_position);
  target->SetPosition(GetObject().ToWorld(pose.point));
  target->SetRotation(GetObject().Rotation() * LookRotation(pose.direction));
}

void PathFollower::Animate() {
  const float step = velocityBias * Time::Delta();
  if (!playing || !(step > 0) || !std::isfinite(step)) return;
  const float from = _position;
  const float to = from + step;
  SetPosition(to);

  const std::vector<float>& waypoints = path->Waypoints();
  if (waypoints.empty()) return;
  // Counted on past the end of the list for each further lap. The laps are taken off `to`, exactly as wrapping does,
  // so that rounding can neither skip a waypoint nor repeat it.
  for (std::size_t next = std::ranges::upper_bound(waypoints, from) - waypoints.begin();; ++next) {
    const std::size_t laps = next / waypoints.size();
    const float beyond = (to - static_cast<float>(laps)) - waypoints[next % waypoints.size()];
    if (beyond < 0) break;
    waypointPassed.Emit(next % waypoints.size(), Time::Delta() * beyond / step);
  }
}

}  // namespace pitwall
