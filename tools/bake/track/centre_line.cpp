/*
 * Turns the polygon of a track description into evenly spaced samples along a closed road. The
 * points first become straights and tangent arcs, which are then walked once from the main
 * straight on, filling samples and collecting bends as corners. The checks and error texts compare
 * samples with the file's own coordinates, so they must run before the circuit is moved to the
 * origin.
 */
#include "bake/track/centre_line.h"

namespace pitwall {
namespace {

constexpr float kSpacing = 2;
/// What must be left of a bend's radius, and of the gap between two stretches, once the road is taken off.
constexpr float kLeastInnerRadius = 8;
constexpr float kLeastGap = 10;
/// Two bends the same way with less than this between them are driven as one corner.
constexpr float kLinkedBends = 24;

/// A straight or an arc.
struct Piece {
  Vec3 start;
  Vec3 forward;
  float length;
  float curvature = 0;

  // Follows the circle whose middle lies at `start` plus the right-hand vector over the curvature.
  // A quarter turn to the right at radius 10 ends 10 ahead and 10 to the right. A straight has no
  // such circle, so it is handled apart to avoid dividing by zero.
  TrackSample At(float distance) const {
    TrackSample sample{.curvature = curvature};
    sample.forward = glm::angleAxis(distance * curvature, kUp) * forward;
    sample.right = glm::cross(kUp, sample.forward);
    sample.centre =
        start + (curvature == 0 ? forward * distance : (glm::cross(kUp, forward) - sample.right) / curvature);
    return sample;
  }
};

/// Straights and arcs in turn, beginning with the main straight.
Result<std::vector<Piece>> RoundOff(const TrackDescription& track) {
  const std::size_t count = track.points.size();
  std::vector<Piece> arcs;
  for (std::size_t i = 0; i < count; ++i) {
    const auto& [position, radius] = track.points[i];
    const Vec3 in = glm::normalize(position - track.points[(i + count - 1) % count].position);
    const Vec3 out = glm::normalize(track.points[(i + 1) % count].position - position);
    const float turn = std::atan2(glm::cross(in, out).y, glm::dot(in, out));
    // Two neighbours at the same place have no direction between them; normalizing gives NaN,
    // which is caught here.
    if (!std::isfinite(turn)) return Fail("corner {} lies on its neighbour", i + 1);
    if (radius < track.width / 2 + kLeastInnerRadius) {
      return Fail("corner {} needs a radius of {} or more", i + 1, track.width / 2 + kLeastInnerRadius);
    }
    const float angle = std::abs(turn);
    // The arc touches both legs at radius * tan(angle / 2) from the point. A right angle at radius
    // 50 starts 50 before it and is 78.5 long. A point that lies on a straight line gives an arc
    // of length 0.
    arcs.push_back({position - in * radius * std::tan(angle / 2), in, radius * angle, std::copysign(1 / radius, turn)});
  }

  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t before = (i + count - 1) % count;
    const Vec3 start = arcs[before].At(arcs[before].length).centre;
    // Measured along the direction of driving, so arcs that overlap give a negative length. The
    // negated test below refuses NaN as well.
    const float length = glm::dot(arcs[i].start - start, arcs[i].forward);
    if (!(length >= 0))
      return Fail("corners {} and {} are {:.0f} too close for their radii", before + 1, i + 1, std::ceil(-length));
    // Each straight goes in ahead of its arc, which makes the first piece the main straight, from
    // the last corner to corner 1.
    pieces.push_back({start, arcs[i].forward, length});
    pieces.push_back(arcs[i]);
  }
  return pieces;
}

// Extends the previous corner or opens a new one. At a spacing of 2, a bend that starts 11 samples
// after one to the same side joins it (22 units), but at 12 it stands alone. Apex and speed are
// left for the racing line to fill in.
void AddBend(TrackLayout& layout, int first, int last, int side) {
  TrackCorner* previous = layout.corners.empty() ? nullptr : &layout.corners.back();
  if (previous && previous->side == side && (first - previous->last) * layout.spacing < kLinkedBends) {
    previous->last = last;
  } else {
    layout.corners.push_back({.first = first, .last = last, .side = side});
  }
}

}  // namespace

Result<> LayCentreLine(const TrackDescription& track, float startLine, float straightNeeded, TrackLayout& layout) {
  const Result<std::vector<Piece>> pieces = RoundOff(track);
  PITWALL_TRY(pieces);
  if (pieces->front().length < straightNeeded) {
    return Fail("the pit lane does not fit: the straight from corner {} to corner 1 is {:.0f} long and must be {:.0f}",
                track.points.size(), pieces->front().length, straightNeeded);
  }

  float length = 0;
  for (const Piece& piece : *pieces) length += piece.length;
  layout.samples.resize(RoundToInt(length / kSpacing));
  // Stretches the spacing so that a whole number of steps closes the lap: 4000.6 units give 2000
  // samples, 2.0003 apart.
  layout.spacing = length / layout.Count();

  // Distances count from the start line, so the main straight begins below zero. Its negative
  // indices wrap to the end of the lap.
  float start = -startLine;
  for (const Piece& piece : *pieces) {
    const int first = Saturate(std::ceil(start / layout.spacing));
    const int last = Saturate(std::floor((start + piece.length) / layout.spacing));
    for (int i = first; i <= last; ++i) {
      layout.Sample(i) = piece.At(i * layout.spacing - start);
      // Must follow the assignment above, which replaces the whole sample.
      layout.Sample(i).halfWidth = track.width / 2;
    }
    // An arc that holds fewer than three samples makes no corner.
    if (piece.curvature != 0 && last > first + 1) AddBend(layout, first, last, piece.curvature > 0 ? 1 : -1);
    start += piece.length;
  }
  return {};
}

std::string DescribePlace(const TrackDescription& track, const TrackLayout& layout, int sample) {
  const Vec3 place = layout.Sample(sample).centre;
  const auto nearest = std::ranges::min_element(
      track.points, {}, [&](const TrackDescription::Point& point) { return glm::distance(point.position, place); });
  return fmt::format("({}, {}), near corner {}", RoundToInt(place.x), RoundToInt(place.z),
                     nearest - track.points.begin() + 1);
}

Result<> CheckClearOfItself(const TrackDescription& track, const TrackLayout& layout) {
  // Samples this far apart along the road are clear of each other even around the tightest hairpin.
  const int apart = Saturate(3 * (track.width + kLeastGap) / layout.spacing);
  float least = std::numeric_limits<float>::max();
  int where = 0;
  for (int i = 0; i < layout.Count(); ++i) {
    // The upper bound also skips pairs that are neighbours across the start line. With 2000
    // samples and `apart` at 36, sample 0 is compared with 36 to 1963.
    for (int j = i + apart; j < std::min(layout.Count(), i + layout.Count() - apart); ++j) {
      const float distance = glm::distance(layout.samples[i].centre, layout.samples[j].centre);
      if (distance < least) std::tie(least, where) = std::pair(distance, i);
    }
  }
  if (least >= track.width + kLeastGap) return {};
  return Fail("the track {} itself at {}", least < layout.spacing ? "crosses" : "comes too close to",
              DescribePlace(track, layout, where));
}

void CentreOnOrigin(TrackLayout& layout) {
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const TrackSample& sample : layout.samples) {
    const Vec2 point(sample.centre.x, sample.centre.z);
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  for (TrackSample& sample : layout.samples) sample.centre -= Vec3(box.Centre().x, 0, box.Centre().y);
  // The samples mark the middle of the road, so half its width is added around them.
  layout.bounds = Rect::At(box.Size() * -0.5f, box.Size()).Grown(layout.samples[0].halfWidth);
}

}  // namespace pitwall
