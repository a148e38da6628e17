#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/result.h"

namespace pitwall {

/// A smooth loop through points. A position on it is the share of its length from the first point, 0 up to 1.
/// The file is JSON: {"points": [x, y and z for each], "waypoints": [rising indices of points]}.
class ClosedPath {
 public:
  struct Pose {
    Vec3 point;
    /// Of length 1.
    Vec3 direction;
  };

  static Result<ClosedPath> Through(std::vector<Vec3> points, const std::vector<int>& waypoints);
  static Result<ClosedPath> Decode(std::string_view bytes, std::string_view path);

  float Length() const { return _distances.back(); }
  Pose At(float position) const;
  /// Their positions, rising.
  const std::vector<float>& Waypoints() const { return _waypoints; }

 private:
  /// At `t` from 0 to 1 between point `span` and the next. The direction has any length.
  Pose OnSpan(std::size_t span, float t) const;

  std::vector<Vec3> _points;
  /// From the start to each of the even steps into which every span is cut, and on to the end.
  std::vector<float> _distances;
  std::vector<float> _waypoints;
};

/// How far `to` is ahead of `from` the short way round, -0.5 up to 0.5.
inline float PathGap(float from, float to) {
  const float gap = to - from;
  return gap - std::floor(gap + 0.5f);
}

}  // namespace pitwall
