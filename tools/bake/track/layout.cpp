/*
 * Runs the steps that turn a track's JSON into a finished layout, each building on what earlier
 * ones left in it. The first failure ends the work and is returned with the file's path in front.
 */
#include "bake/track/layout.h"

#include <filesystem>

#include "bake/track/centre_line.h"
#include "bake/track/description.h"
#include "bake/track/pit_plan.h"
#include "bake/track/racing_line.h"
#include "bake/track/verges.h"

namespace pitwall {
namespace {

Result<> LayOut(std::string_view json, TrackLayout& layout) {
  const Result<TrackDescription> track = ReadTrackDescription(json);
  PITWALL_TRY(track);
  layout.name = track->name;
  layout.theme = track->theme;
  layout.laps = track->laps;
  layout.chanceRain = track->chanceRain;

  const PitPlan plan(*track);
  PITWALL_TRY(LayCentreLine(*track, plan.startLine, plan.straightNeeded, layout));
  PITWALL_TRY(CheckClearOfItself(*track, layout));
  PITWALL_TRY(CheckPitRoom(*track, plan, layout));
  // Comes after the checks that name places in the file's coordinates, and before the lane and
  // grid store absolute positions.
  CentreOnOrigin(layout);

  LayRacingLine(layout, plan.entry, plan.merge, -track->pitSide);
  // Needs the last corner's apex and speed, which come with the racing line.
  PITWALL_TRY(CheckPitEntrySpeed(plan, layout));
  LayWaypoints(layout);
  LayPitLane(*track, plan, layout);
  // Reads the pit's side, so the lane must be laid first.
  LayGrid(layout);
  LayVerges(layout);
  return {};
}

}  // namespace

Result<TrackLayout> ReadTrackLayout(std::string_view json, std::string_view path) {
  TrackLayout layout;
  layout.id = std::filesystem::path(path).stem();
  if (const Result<> laid = LayOut(json, layout); !laid) return Fail("{}: {}", path, laid.error().message);
  return layout;
}

}  // namespace pitwall
