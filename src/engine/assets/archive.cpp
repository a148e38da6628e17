/*
 * Reads and lists game files from a folder on disk or from a map in memory, both under relative
 * paths with forward slashes. A failed read comes back as a `Result` that names the problem.
 */
#include "engine/assets/archive.h"

#include "engine/core/files.h"
#include "engine/core/string_map.h"

namespace pitwall {

bool FolderArchive::Contains(std::string_view path) const {
  std::error_code error;
  // With `error` passed in, a file system failure gives false instead of an exception.
  return StaysInside(path) && std::filesystem::is_regular_file(_root / path, error);
}

Result<std::string> FolderArchive::Read(std::string_view path) const {
  if (!StaysInside(path)) return Fail("{}: not a path inside the game's content", path);
  return ReadFile(_root / path);
}

std::vector<std::string> FolderArchive::List(std::string_view folder) const {
  std::vector<std::string> paths;
  std::error_code missing;
  // A folder that can't be opened yields an empty list.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(_root / folder, missing)) {
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(_root).generic_string());
  }
  return paths;
}

Result<std::string> MemoryArchive::Read(std::string_view path) const {
  if (const std::string* bytes = Lookup(files, path)) return *bytes;
  return Fail("{}: no such file", path);
}

std::vector<std::string> MemoryArchive::List(std::string_view folder) const {
  // The slash keeps "names" from matching "names-old/a.txt"; an empty folder matches every path.
  const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
  std::vector<std::string> paths;
  for (const auto& [path, bytes] : files) {
    if (path.starts_with(prefix)) paths.push_back(path);
  }
  return paths;
}

}  // namespace pitwall
