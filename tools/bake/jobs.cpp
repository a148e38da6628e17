/*
 * Maps the name of a job to the code that makes its files, and returns them without writing them.
 * Most jobs need no input, while a track is read from its JSON layout and packed with its scenery.
 */
#include "bake/jobs.h"

#include "bake/models/car.h"
#include "bake/models/sets.h"
#include "bake/scenery/outline.h"
#include "bake/scenery/scenery.h"
#include "bake/sound/sounds.h"
#include "bake/track/scene_files.h"
#include "engine/core/files.h"

namespace pitwall::bake {
namespace {

/// The track's bundle, and its outline for the screens that show it without loading it.
Result<Files> BakeTrack(const std::filesystem::path& source) {
  const Result<std::string> json = ReadFile(source);
  PITWALL_TRY(json);
  const Result<TrackLayout> layout = ReadTrackLayout(*json, source.string());
  PITWALL_TRY(layout);

  Files contents = TrackSceneFiles(*layout);
  // A path that both sets contain keeps the scene's version, since merging never overwrites.
  contents.merge(SceneryFiles(*layout));
  Result<Files> files = PackBundle(layout->id, contents);
  // Added beside the bundle, not inside it, and named by the layout's id, as the bundle is.
  if (files) files->emplace(fmt::format("art/tracks/{}.svg", layout->id), OutlinePicture(*layout));
  return files;
}

}  // namespace

Result<Files> RunJob(std::string_view job, const std::filesystem::path& content) {
  if (job == "car") return CarModels();
  if (job == "sets") return SetModels();
  if (job == "effects") return EffectSounds();
  if (job == "engines") return EngineSounds();
  if (job == "music") return Music();
  if (job == "shared") return PackBundle("shared", SharedSceneryFiles());
  // The job's name is also the path: "tracks/oval" reads "tracks/oval.json" below `content`.
  if (job.starts_with("tracks/")) return BakeTrack(content / fmt::format("{}.json", job));
  return Fail("there is no job \"{}\"", job);
}

}  // namespace pitwall::bake
