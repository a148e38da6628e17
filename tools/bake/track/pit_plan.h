#pragma once

// The pit lane and the grid are laid out to match how the cars behave: they steer into the lane at a fixed slope, roll
// on for a time that grows with the box's number, and stop.

#include "bake/track/description.h"
#include "bake/track/layout.h"

namespace pitwall {

inline constexpr int kFieldSize = 20;
inline constexpr float kCarLength = 3;
/// World units a game second, at a raw speed of 1.
inline constexpr float kFullSpeed = 100;

/// Along the track, and to each side of its centre.
inline constexpr float kGridGap = 5.5f;
inline constexpr float kGridStagger = 2.8f;

/// The steering speed out of the lane, and the share of the way to the racing line that it covers.
inline constexpr float kPitExitSpeed = 5;
inline constexpr float kPitExitShare = 0.75f;

/// The measures of a pit lane. Distances along the track count from the start line.
struct PitPlan {
  explicit PitPlan(const TrackDescription& track);

  /// From the racing line to the lane's middle.
  float lateral;
  float boxSpacing;
  float firstBox;
  float entry;
  float merge;
  /// From the beginning of the main straight to the start line.
  float startLine;
  float straightNeeded;
};

/// Refuses a lane that another stretch of the track runs through.
Result<> CheckPitRoom(const TrackDescription& track, const PitPlan& plan, const TrackLayout& layout);
/// Refuses a last corner so fast that cars would overshoot their boxes.
Result<> CheckPitEntrySpeed(const PitPlan& plan, const TrackLayout& layout);

/// Both need the racing line.
void LayPitLane(const TrackDescription& track, const PitPlan& plan, TrackLayout& layout);
void LayGrid(TrackLayout& layout);

}  // namespace pitwall
