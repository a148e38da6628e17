#pragma once

// The plan of a circuit, worked out from its short description in content/tracks (see docs/tracks.md). The ground is
// flat at y = 0 and the circuit is centred on the origin. Lateral offsets are positive to the driver's right.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/result.h"

namespace pitwall {

enum class TrackTheme { Coast, Forest, Desert, Mountain, City, Lakes, Savannah, Autumn };

inline constexpr float kKerbWidth = 1.6f;

/// What lies beside the road, going outward from its edge: a kerb, gravel, then grass up to the barrier.
struct Verge {
  bool kerb = false;
  /// From the road's edge to the far edge of the gravel; 0 for none.
  float gravel = 0;
  /// From the road's edge to the barrier.
  float barrier = 0;
  /// The pit lane runs on this side, so the barrier is left out.
  bool pit = false;
};

/// A slice across the road.
struct TrackSample {
  Vec3 centre{0};
  Vec3 forward = kForward;
  Vec3 right = kRight;
  float halfWidth = 0;
  /// One over the radius; positive in a right-hand bend.
  float curvature = 0;
  /// The racing line's offset from the centre.
  float line = 0;
  /// Left, then right.
  std::array<Verge, 2> verges;

  Vec3 At(float offset) const { return centre + right * offset; }
  /// `side` is -1 for left and 1 for right.
  Verge& VergeOn(int side) { return verges[side > 0]; }
  const Verge& VergeOn(int side) const { return verges[side > 0]; }
};

/// `first`, `apex` and `last` are samples. No corner spans the start line.
struct TrackCorner {
  int first = 0;
  int apex = 0;
  int last = 0;
  /// -1 turns left, 1 turns right.
  int side = 1;
  /// The share of full speed at which it can be taken; 1 for a kink that is taken flat out.
  float speed = 1;
};

/// A waypoint of the racing line. The names of its kinds are those that the race reads.
struct LayoutWaypoint {
  enum class Type { STRAIGHT, TURNIN, APEX, EXITPOINT };

  Type type = Type::STRAIGHT;
  int sample = 0;
  /// The side of the road that the line is on.
  int side = -1;
  float speed = 1;
  bool isSector = false;
};

/// The lane runs beside the main straight, so its places are `TrackLayout::OnMainStraight(along, offset)`.
struct PitLane {
  static constexpr float kHalfWidth = 3.5f;
  /// The boxes lie this far from the lane's middle, away from the track.
  static constexpr float kBoxInset = 3.2f;
  /// Kept free for apron and garages, from the lane's middle outward.
  static constexpr float kDepth = 24;

  /// -1 left of the track, 1 right.
  int side = 1;
  bool isShort = false;
  /// The lane's middle, from the road's centre.
  float offset = 0;
  /// Cars leave the racing line at `entry`, run in the lane from `laneStart` to `laneEnd`, and are back on the road at
  /// `merge`. All are distances past the start line; the first two are negative.
  float entry = 0;
  float laneStart = 0;
  float laneEnd = 0;
  float merge = 0;
  /// The four points above as the cars drive them.
  std::array<Vec3, 4> route{};
  /// Where each car stands while it is served, in the order of driving. A team has two neighbouring boxes.
  std::vector<Vec3> boxes;
};

struct TrackLayout {
  std::string id;
  std::string name;
  TrackTheme theme = TrackTheme::Coast;
  int laps = 0;
  float chanceRain = 0;

  /// A closed loop in the direction of driving. Sample 0 is the start line.
  std::vector<TrackSample> samples;
  /// Between samples, along the centre.
  float spacing = 0;
  /// Of one lap on the racing line.
  float lapLength = 0;
  /// Around the road, in x and z.
  Rect bounds;

  std::vector<TrackCorner> corners;
  std::vector<LayoutWaypoint> waypoints;
  /// The middle of each car on the grid, pole first. Like the pit boxes they face `samples[0].forward`.
  std::vector<Vec3> gridSlots;
  PitLane pit;

  int Count() const { return static_cast<int>(samples.size()); }
  /// Any index wraps around the lap.
  int Wrap(int index) const { return (index % Count() + Count()) % Count(); }
  TrackSample& Sample(int index) { return samples[Wrap(index)]; }
  const TrackSample& Sample(int index) const { return samples[Wrap(index)]; }
  Vec3 LineAt(int index) const { return Sample(index).At(Sample(index).line); }
  Vec3 OnMainStraight(float along, float offset) const { return samples[0].At(offset) + samples[0].forward * along; }
};

/// The track's id is the stem of `path`. Refuses, saying where, a circuit that cannot be built or raced on.
Result<TrackLayout> ReadTrackLayout(std::string_view json, std::string_view path);

}  // namespace pitwall
