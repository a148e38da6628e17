#include "bake/track/racing_line.h"

namespace pitwall {
namespace {

/// From the road's edge to the line: room for one more car.
constexpr float kEdgeMargin = 2.9f;
constexpr int kRelaxations = 400;

constexpr float kSpeedPerRootRadius = 0.068f;
constexpr float kFlatOut = 0.93f;

/// A waypoint on a straight stays this far before the next turn-in, because cars only brake for the one they head for.
constexpr float kBrakingRoom = 170;
constexpr float kShortestLeg = 60;
constexpr int kSectors = 3;

int SideOf(float offset) { return offset > 0 ? 1 : -1; }

/// Moves each free point onto the smooth curve through its neighbours, `stride` samples apart.
void Relax(TrackLayout& layout, int firstFree, int lastFree, int stride) {
  for (int i = firstFree; i <= lastFree; ++i) {
    const Vec3 near = layout.LineAt(i - stride) + layout.LineAt(i + stride);
    const Vec3 far = layout.LineAt(i - 2 * stride) + layout.LineAt(i + 2 * stride);
    TrackSample& sample = layout.samples[i];
    const float limit = sample.halfWidth - kEdgeMargin;
    sample.line = std::clamp(glm::dot((4.0f * near - far) / 6.0f - sample.centre, sample.right), -limit, limit);
  }
}

float LineCurvature(const TrackLayout& layout, int sample) {
  constexpr int kReach = 4;
  const Vec3 in = layout.LineAt(sample) - layout.LineAt(sample - kReach);
  const Vec3 out = layout.LineAt(sample + kReach) - layout.LineAt(sample);
  return 2 * glm::cross(in, out).y / (glm::length(in) * glm::length(out) * glm::length(in + out));
}

void RateCorner(const TrackLayout& layout, TrackCorner& corner) {
  float sharpest = 1e-6f;
  for (int i = corner.first; i <= corner.last; ++i)
    sharpest = std::max(sharpest, corner.side * LineCurvature(layout, i));
  const float speed = kSpeedPerRootRadius / std::sqrt(sharpest);
  corner.speed = speed < kFlatOut ? std::round(speed * 100) / 100 : 1;
  corner.apex = (corner.first + corner.last) / 2;
}

void MarkSectors(TrackLayout& layout) {
  for (int sector = 0; sector < kSectors; ++sector) {
    const int ideal = layout.Count() * sector / kSectors;
    std::ranges::min_element(layout.waypoints, {}, [&](const LayoutWaypoint& waypoint) {
      return std::abs(waypoint.sample - ideal);
    })->isSector = true;
  }
}

}  // namespace

void LayRacingLine(TrackLayout& layout, float from, float to, int side) {
  const int firstFree = Saturate(to / layout.spacing) + 2;
  const int lastFree = layout.Count() + Saturate(from / layout.spacing) - 2;
  for (int i = lastFree + 1; i < layout.Count() + firstFree; ++i) {
    layout.Sample(i).line = side * (layout.Sample(i).halfWidth - kEdgeMargin);
  }
  // Coarse to fine: long strides settle the straights, short ones the bends.
  for (int stride = 16; stride > 0; stride /= 2) {
    for (int pass = 0; pass < kRelaxations; ++pass) Relax(layout, firstFree, lastFree, stride);
  }

  for (int i = 0; i < layout.Count(); ++i) layout.lapLength += glm::distance(layout.LineAt(i), layout.LineAt(i + 1));
  for (TrackCorner& corner : layout.corners) RateCorner(layout, corner);
}

void LayWaypoints(TrackLayout& layout) {
  using enum LayoutWaypoint::Type;
  std::vector<LayoutWaypoint>& waypoints = layout.waypoints;
  const auto addOnLine = [&](LayoutWaypoint::Type type, int sample, float speed) {
    waypoints.push_back({type, sample, SideOf(layout.samples[sample].line), speed});
  };

  addOnLine(STRAIGHT, 0, 1);
  for (const TrackCorner& corner : layout.corners) {
    if (corner.speed == 1) continue;
    const int straight = corner.first - Saturate(kBrakingRoom / layout.spacing);
    if ((straight - waypoints.back().sample) * layout.spacing > kShortestLeg) addOnLine(STRAIGHT, straight, 1);
    // Cars pass on the side away from the waypoint's, so a turn-in is always on the outside.
    waypoints.push_back({TURNIN, std::max(corner.first, waypoints.back().sample + 1), -corner.side, corner.speed});
    waypoints.push_back({APEX, std::max(corner.apex, waypoints.back().sample + 1), corner.side, corner.speed});
    addOnLine(EXITPOINT, std::max(corner.last, waypoints.back().sample + 1), 1);
  }
  MarkSectors(layout);
}

}  // namespace pitwall
