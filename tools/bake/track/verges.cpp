#include "bake/track/verges.h"

namespace pitwall {
namespace {

constexpr float kBarrier = 8;
constexpr float kStreetBarrier = 3.5f;
constexpr float kGrassBehindGravel = 2.5f;
/// A gravel trap is this wide at a corner taken flat out, and wider for each share of speed that cars must lose.
constexpr float kGravel = 7;
constexpr float kGravelPerSpeedLost = 13;
/// Gravel and barrier come and go at this much sideways for each unit forward.
constexpr float kTaper = 0.3f;

constexpr float kKerbLead = 6;
constexpr float kExitKerb = 26;

/// How far one can go from the road's edge before another stretch, or the middle of a bend, is just as near.
float RoomBeside(const TrackLayout& layout, const TrackSample& sample, int side) {
  float room = std::numeric_limits<float>::max();
  for (int i = 0; i < layout.Count(); i += 2) {
    const Vec3 to = layout.samples[i].centre - sample.centre;
    const float across = side * glm::dot(to, sample.right);
    if (across > 0.5f) room = std::min(room, glm::dot(to, to) / (2 * across));
  }
  return room - sample.halfWidth;
}

/// Limits the slope of a width around the lap, by only widening (`direction` 1) or only narrowing (-1).
void Taper(TrackLayout& layout, int side, float Verge::* width, float direction) {
  for (const int step : {1, -1}) {
    for (int i = 0; i < 2 * layout.Count(); ++i) {
      const float before = layout.Sample((i - 1) * step).VergeOn(side).*width;
      float& here = layout.Sample(i * step).VergeOn(side).*width;
      here = direction * std::max(direction * here, direction * before - kTaper * layout.spacing);
    }
  }
}

/// Rounds off the kinks that tapering leaves.
void Smooth(TrackLayout& layout, int side, float Verge::* width) {
  const auto at = [&](int i) -> float& { return layout.Sample(i).VergeOn(side).*width; };
  for (int i = 0; i < 6 * layout.Count(); ++i) at(i) = (at(i - 1) + at(i) + at(i + 1)) / 3;
}

void LayCorner(TrackLayout& layout, const TrackCorner& corner) {
  const int lead = Saturate(kKerbLead / layout.spacing);
  const int runOut = Saturate(kExitKerb / layout.spacing);
  for (int i = corner.first - lead; i <= corner.last + lead; ++i) layout.Sample(i).VergeOn(corner.side).kerb = true;
  if (corner.speed == 1) return;

  for (int i = corner.first - lead; i <= corner.last + runOut; ++i) layout.Sample(i).VergeOn(-corner.side).kerb = true;
  if (layout.theme == TrackTheme::City) return;
  for (int i = corner.first; i <= corner.last; ++i) {
    layout.Sample(i).VergeOn(-corner.side).gravel = kGravel + kGravelPerSpeedLost * (1 - corner.speed);
  }
}

void LaySide(TrackLayout& layout, int side) {
  Taper(layout, side, &Verge::gravel, 1);
  const float usual = layout.theme == TrackTheme::City ? kStreetBarrier : kBarrier;
  for (TrackSample& sample : layout.samples) {
    Verge& verge = sample.VergeOn(side);
    verge.barrier =
        std::min(std::max(usual, verge.gravel + kGrassBehindGravel), 0.75f * RoomBeside(layout, sample, side));
  }
  Taper(layout, side, &Verge::barrier, -1);
  Smooth(layout, side, &Verge::barrier);
  Smooth(layout, side, &Verge::gravel);
  for (TrackSample& sample : layout.samples) {
    Verge& verge = sample.VergeOn(side);
    verge.gravel = std::min(verge.gravel, verge.barrier - kGrassBehindGravel);
    if (verge.gravel < 0.1f) verge.gravel = 0;
  }
}

}  // namespace

void LayVerges(TrackLayout& layout) {
  for (const TrackCorner& corner : layout.corners) LayCorner(layout, corner);
  for (const int side : {-1, 1}) LaySide(layout, side);

  const PitLane& pit = layout.pit;
  for (int i = Saturate(pit.entry / layout.spacing); i * layout.spacing < pit.merge; ++i) {
    Verge& verge = layout.Sample(i).VergeOn(pit.side);
    verge = {.barrier = verge.barrier, .pit = true};
  }
}

}  // namespace pitwall
