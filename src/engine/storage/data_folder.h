#pragma once

#include <filesystem>
#include <utility>

#include "engine/core/result.h"

namespace pitwall {

/// The folder that holds everything the game keeps for its user, locked against a second game while this object lives.
class DataFolder {
 public:
  /// `$XDG_DATA_HOME/pitwall`, or else `~/.local/share/pitwall`.
  static std::filesystem::path DefaultPath();

  /// Makes the folder if need be. Fails when it cannot be written or another game is using it.
  static Result<DataFolder> Lock(const std::filesystem::path& path);

  DataFolder(DataFolder&& other) noexcept : _path(std::move(other._path)), _lock(std::exchange(other._lock, -1)) {}
  ~DataFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  DataFolder(std::filesystem::path path, int lock) : _path(std::move(path)), _lock(lock) {}

  std::filesystem::path _path;
  int _lock;
};

}  // namespace pitwall
