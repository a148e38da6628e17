/*
 * Derives the pit lane's measures from how cars steer, brake and roll, then checks them against
 * the circuit and places the lane, boxes and grid. The plan needs only the description, because
 * the centre line is laid to suit it; the checks and the placing need the samples.
 */
#include "bake/track/pit_plan.h"

#include "bake/track/centre_line.h"

namespace pitwall {
namespace {

// How the cars drive, in raw speed and game seconds.
constexpr float kLaneSpeed = 0.24f;
constexpr float kAcceleration = 0.3f;
constexpr float kDeceleration = 0.5f;
/// Sideways for each unit forward, at a steering speed of 1.
constexpr float kSteeringSlope = 10 / kFullSpeed;
constexpr float kEntrySlope = 4 * kSteeringSlope;

/// What a car covers in the frames between the steps of a stop.
constexpr float kReaction = 2.5f;

constexpr float kEntryAfterCorner = 24;
constexpr float kLineAfterLastBox = 9;
constexpr float kExitAfterLine = 6;
constexpr float kCornerAfterMerge = 70;

// Braking distance v² / 2a, with raw speeds scaled to world units: from 0.24 to a stop takes 5.76.
constexpr float DistanceToSlow(float from, float to) {
  return kFullSpeed * (from * from - to * to) / (2 * kDeceleration);
}

}  // namespace

// Works backwards from the boxes, each value resting on those before it. A long lane has 120 units
// to its first box; less 24 of rolling, 5.76 of braking and 2.5 of reaction, 87.74 remain for
// steering, which at a slope of 0.4 gives a lateral of 35. The first box is then at -123, the
// entry at -243, the merge at 58.5, and the straight needs 395.5.
PitPlan::PitPlan(const TrackDescription& track) {
  const float toFirstBox = kCarLength * (track.pitIsShort ? 30 : 40);
  const float rolling = kFullSpeed * kLaneSpeed * (track.pitIsShort ? 0.7f : 1);
  lateral = std::round((toFirstBox - rolling - DistanceToSlow(kLaneSpeed, 0) - kReaction) * kEntrySlope);
  boxSpacing = kCarLength * (track.pitIsShort ? 1.4f : 2);
  firstBox = -kLineAfterLastBox - boxSpacing * (kFieldSize - 1);
  entry = firstBox - toFirstBox;
  merge = kExitAfterLine + lateral * kPitExitShare / (kPitExitSpeed * kSteeringSlope);
  startLine = kEntryAfterCorner - entry;
  straightNeeded = startLine + merge + kCornerAfterMerge;
}

Result<> CheckPitRoom(const TrackDescription& track, const PitPlan& plan, const TrackLayout& layout) {
  const TrackSample& line = layout.samples[0];
  for (int i = 0; i < layout.Count(); ++i) {
    const Vec3 to = layout.samples[i].centre - line.centre;
    const float along = glm::dot(to, line.forward);
    const float across = glm::dot(to, line.right) * track.pitSide;
    // The main straight itself lies at 0 across, so the lower limit leaves it out.
    if (along > plan.entry && along < plan.merge && across > 1 &&
        across < plan.lateral + PitLane::kDepth + track.width) {
      return Fail("the pit lane does not fit: the track is in its way at {}", DescribePlace(track, layout, i));
    }
  }
  return {};
}

Result<> CheckPitEntrySpeed(const PitPlan& plan, const TrackLayout& layout) {
  const TrackCorner& corner = layout.corners.back();
  // `entry` is negative, so adding it shortens the run from the apex to the line.
  const float run = (layout.Count() - corner.apex) * layout.spacing + plan.entry;
  const float speed = std::sqrt(corner.speed * corner.speed + 2 * kAcceleration * run / kFullSpeed);
  // The car must be down to lane speed by the end of the slanted entry. From a corner at 0.5 with
  // a run of 100 it reaches 0.92 and needs about 79 units: a long lane offers 87.5, a short one
  // only 65.
  if (DistanceToSlow(speed, kLaneSpeed) <= plan.lateral / kEntrySlope) return {};
  return Fail("the pit lane does not fit: the last corner is too fast for cars to stop at their boxes");
}

void LayPitLane(const TrackDescription& track, const PitPlan& plan, TrackLayout& layout) {
  const float line = layout.samples[0].line;
  PitLane& pit = layout.pit;
  pit.side = track.pitSide;
  pit.isShort = track.pitIsShort;
  // The line keeps to the side away from the pit, so the lane's middle is nearer to the road's
  // centre than `lateral`.
  pit.offset = line + pit.side * plan.lateral;
  pit.entry = plan.entry;
  pit.laneStart = plan.entry + plan.lateral / kEntrySlope;
  pit.laneEnd = kExitAfterLine;
  pit.merge = plan.merge;
  pit.route = {layout.OnMainStraight(pit.entry, line), layout.OnMainStraight(pit.laneStart, pit.offset),
               layout.OnMainStraight(pit.laneEnd, pit.offset),
               layout.OnMainStraight(pit.merge, Lerp(pit.offset, line, kPitExitShare))};
  for (int box = 0; box < kFieldSize; ++box) {
    pit.boxes.push_back(
        layout.OnMainStraight(plan.firstBox + box * plan.boxSpacing, pit.offset + pit.side * PitLane::kBoxInset));
  }
}

void LayGrid(TrackLayout& layout) {
  // Pole is on the racing line's side.
  const float odd = -layout.pit.side * kGridStagger;
  // Slot 1 stands 5.5 behind the start line and slot 20 stands 110 behind it.
  for (int slot = 1; slot <= kFieldSize; ++slot) {
    layout.gridSlots.push_back(layout.OnMainStraight(-slot * kGridGap, slot % 2 == 1 ? odd : -odd));
  }
}

}  // namespace pitwall
