/*
 * Lays a smooth curve through points and finds places on it by distance. Through cuts each span
 * into equal steps of the curve's parameter and adds up their lengths in a table. At looks a
 * distance up in that table and turns it back into a span and a parameter for OnSpan.
 */
#include "engine/physics/closed_path.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_points.h"

namespace pitwall {
namespace {

/// The whole path is measured in at least this many steps.
constexpr std::size_t kLeastSteps = 1024;

}  // namespace

Result<ClosedPath> ClosedPath::Through(std::vector<Vec3> points, const std::vector<int>& waypoints) {
  if (points.size() < 3) return Fail("a closed path needs three points or more");
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The last point is compared with the first, because the path closes there.
    if (glm::distance(points[i], points[(i + 1) % points.size()]) < 1e-3f) return Fail("point {} lies on the next", i);
  }

  ClosedPath path;
  path._points = std::move(points);
  // Four points give 1024 / 4 + 1 = 257 steps for each span, 1028 in all, and a table of 1029
  // distances.
  const std::size_t stepsPerSpan = kLeastSteps / path._points.size() + 1;
  double length = 0;
  path._distances.push_back(0);
  for (std::size_t span = 0; span < path._points.size(); ++span) {
    const auto pointAt = [&](float step) { return path.OnSpan(span, step / stepsPerSpan).point; };
    for (std::size_t step = 0; step < stepsPerSpan; ++step) {
      length += glm::distance(pointAt(step), pointAt(step + 1));
      path._distances.push_back(length);
    }
  }

  int previous = -1;
  for (const int point : waypoints) {
    // Starting from -1 refuses a negative first index, and an index equal to the one before is
    // refused too.
    if (point <= std::exchange(previous, point) || point >= std::ssize(path._points)) {
      return Fail("waypoints must be rising indices of points, and {} is not", point);
    }
    path._waypoints.push_back(path._distances[point * stepsPerSpan] / path.Length());
  }
  return path;
}

Result<ClosedPath> ClosedPath::Decode(std::string_view bytes, std::string_view) {
  const Result<Json> file = ParseJson(bytes);
  PITWALL_TRY(file);
  Result<std::vector<Vec3>> points = ReadPoints(*file, "points");
  PITWALL_TRY(points);
  std::vector<int> waypoints;
  for (const Json& index : file->value("waypoints", Json::array())) {
    if (!index.is_number_integer()) return Fail("\"waypoints\" must list whole numbers");
    waypoints.push_back(Saturate(index.get<double>()));
  }
  return Through(*std::move(points), waypoints);
}

ClosedPath::Pose ClosedPath::At(float position) const {
  const float distance = Repeat(position, 1) * Length();
  // The last entry is left out of the search, so a distance rounded up to the whole length still
  // falls in the last step.
  const std::size_t step =
      std::upper_bound(_distances.begin(), _distances.end() - 1, distance) - _distances.begin() - 1;
  const std::size_t stepsPerSpan = (_distances.size() - 1) / _points.size();
  const float withinStep = InverseLerp(_distances[step], _distances[step + 1], distance);
  // With 257 steps to a span, half way through step 600 is span 2 at 86.5 / 257, about 0.34.
  const Pose pose = OnSpan(step / stepsPerSpan, (step % stepsPerSpan + withinStep) / stepsPerSpan);
  const float speed = glm::length(pose.direction);
  return {pose.point, speed > 0 ? pose.direction / speed : kForward};
}

ClosedPath::Pose ClosedPath::OnSpan(std::size_t span, float t) const {
  // Catmull-Rom, relative to the span's first point so that precision does not depend on where the path lies.
  const Vec3 origin = _points[span];
  const auto neighbour = [&](std::size_t ahead) { return _points[(span + ahead) % _points.size()] - origin; };
  const Vec3 before = neighbour(_points.size() - 1);
  const Vec3 next = neighbour(1);
  const Vec3 after = neighbour(2);
  const Vec3 linear = 0.5f * (next - before);
  const Vec3 square = before + 2.0f * next - 0.5f * after;
  // Chosen so that the three terms add up to `next` at t = 1, where the following span begins.
  // Even points on a line, before -1, next 1 and after 2, give linear 1, square 0 and cubic 0.
  const Vec3 cubic = next - linear - square;
  return {origin + t * (linear + t * (square + t * cubic)), linear + t * (2.0f * square + 3 * t * cubic)};
}

}  // namespace pitwall
