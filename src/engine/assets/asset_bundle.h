#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/archive.h"

namespace pitwall {

/// Scenes, prefabs and other data that came as one zip file, and are part of `Resources` until they are unloaded.
class AssetBundle {
 public:
  /// Fails while a bundle of the same files is loaded.
  static Result<std::shared_ptr<AssetBundle>> Load(MemoryArchive contents);

  /// Dropping the last pointer to a bundle does not do this. What was made from its files lives on while it is used.
  void Unload();
  bool IsLoaded() const { return _archive != nullptr; }

 private:
  std::vector<std::string> _paths;
  std::shared_ptr<const Archive> _archive;
};

}  // namespace pitwall
