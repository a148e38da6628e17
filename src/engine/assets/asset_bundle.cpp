/*
 * Loads and unloads a bundle by mounting its archive in the shared `Resources`, while a set of
 * path lists refuses a second bundle with exactly the same paths.
 */
#include "engine/assets/asset_bundle.h"

#include <set>

#include "engine/assets/resources.h"
#include "engine/core/slots.h"

namespace pitwall {
namespace {

struct LoadedBundles {
  std::set<std::vector<std::string>> paths;
};

}  // namespace

Result<std::shared_ptr<AssetBundle>> AssetBundle::Load(MemoryArchive contents) {
  auto bundle = std::make_shared<AssetBundle>();
  bundle->_paths = contents.List("");
  if (!Slot<LoadedBundles>().paths.insert(bundle->_paths).second) return Fail("the same files are loaded already");
  bundle->_archive = std::make_shared<MemoryArchive>(std::move(contents));
  Slot<Resources>().Mount(bundle->_archive);
  return bundle;
}

void AssetBundle::Unload() {
  if (!_archive) return;
  // Unmounting reads the archive, so the pointer is dropped last.
  Slot<Resources>().Unmount(*_archive);
  Slot<LoadedBundles>().paths.erase(_paths);
  _archive.reset();
}

}  // namespace pitwall
