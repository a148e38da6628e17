/*
 * Picks the folder for the user's data and holds it for one process at a time. Lock makes the
 * folder and takes an flock on a file in it, which lasts while the DataFolder keeps the descriptor
 * open.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace pitwall {

std::filesystem::path DataFolder::DefaultPath() {
  // An empty variable counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "pitwall";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/pitwall";
}

Result<DataFolder> DataFolder::Lock(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::create_directories(path, error)) {
    // Only a folder made just now is narrowed to its owner; an existing one keeps its permissions.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
  }
  if (error) return Fail("Cannot make the data folder {}: {}", path.string(), error.message());

  const int lock = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lock < 0) return Fail("Cannot write to the data folder {}: {}", path.string(), std::strerror(errno));
  // Owns the descriptor from here on, so the failing returns below close it too.
  DataFolder folder(path, lock);
  // The system drops this lock with the process, so a crash leaves nothing to clean up.
  if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) return Fail("Cannot lock the data folder {}: {}", path.string(), std::strerror(errno));
    return Fail("Another Pitwall is using the data folder {}. Close it, or choose another folder with --data-dir.",
                path.string());
  }
  return folder;
}

DataFolder::~DataFolder() {
  // Closing gives up the lock, while the file itself stays.
  if (_lock >= 0) close(_lock);
}

}  // namespace pitwall
