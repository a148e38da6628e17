/*
 * Recognises the tracks that ship as zip bundles and mounts them, unpacked in memory, into
 * `Resources`.
 */
#include "race/bridge/packaged_track.h"

#include "engine/assets/resources.h"
#include "engine/assets/zip.h"
#include "engine/core/slots.h"

namespace pitwall {
namespace {

constexpr std::string_view kSharedBundle = "shared";

std::string BundlePath(std::string_view name) { return fmt::format("bundles/{}", name); }

}  // namespace

bool IsPackagedTrack(std::string_view trackID) {
  // The shared bundle lies in the same folder but is no track, so its name is turned down.
  return trackID != kSharedBundle && Slot<Resources>().Exists(BundlePath(trackID));
}

Result<> MountPackagedTrack(std::string_view trackID) {
  // Shared files go first. If the track's own bundle then fails, the shared one stays mounted.
  for (const std::string_view name : {kSharedBundle, trackID}) {
    const Result<std::string> bytes = Slot<Resources>().Read(BundlePath(name));
    PITWALL_TRY(bytes);
    Result<MemoryArchive> files = Unzip(*bytes);
    if (!files) return Fail("{}: {}", BundlePath(name), files.error().message);
    Slot<Resources>().Mount(std::make_shared<MemoryArchive>(*std::move(files)));
  }
  return {};
}

}  // namespace pitwall
