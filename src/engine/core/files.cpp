/*
 * Reads and writes whole files, checks relative paths and finds the install folder. Failures come
 * back as an `Error` with the path and the system's reason.
 */
#include "engine/core/files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/strings.h"

namespace pitwall {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Reads `errno`, so call it before anything else can change that.
Error LastError(const std::filesystem::path& path) { return Fail("{}: {}", path.string(), std::strerror(errno)); }

}  // namespace

Result<std::string> ReadFile(const std::filesystem::path& path) {
  const File file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return LastError(path);
  std::string bytes;
  char block[1 << 16];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  // `fread` returns 0 at the end and on failure alike; only this tells them apart.
  if (std::ferror(file.get())) return LastError(path);
  return bytes;
}

Result<> WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ignored;  // Opening the file reports a folder that could not be made.
  std::filesystem::create_directories(path.parent_path(), ignored);

  // The draft lies beside its target, since a rename cannot cross file systems. The process id
  // keeps two processes from sharing one.
  const std::string draft = fmt::format("{}.{}.draft", path.string(), getpid());
  const File file(std::fopen(draft.c_str(), "wb"), std::fclose);
  // The flush brings out write errors before the rename replaces the old file; closing comes too
  // late for that.
  const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                       std::fflush(file.get()) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
  if (written) return {};
  const Error error = LastError(path);
  std::filesystem::remove(draft, ignored);
  return error;
}

bool StaysInside(std::string_view path) {
  // The length is given because the second character is a NUL.
  if (path.find_first_of(std::string_view("\\\0", 2)) != path.npos) return false;
  return std::ranges::none_of(Split(path, '/'), [](std::string_view step) { return step.empty() || step == ".."; });
}

std::filesystem::path InstallFolder() {
  // "/opt/game/bin/run" leads to "/opt/game".
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace pitwall
