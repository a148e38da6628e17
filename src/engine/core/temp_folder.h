/*
 * Ties a folder on disk to the lifetime of an object, for files that nobody needs afterwards.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pitwall {

/// An empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder() {
    // A modifiable string, because mkdtemp writes the name it chose over the X's.
    std::string pattern = std::filesystem::temp_directory_path() / "pitwall-XXXXXX";
    _path = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  // A copy would remove the same folder a second time, while the other object still used it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace pitwall
