/*
 * Finds files by asking the mounted archives in order, and keeps what was decoded in `_loaded` by
 * type and path. Mounting and unmounting both change which archive answers for a path, so they
 * also drop the cached entries that the archive has.
 */
#include "engine/assets/resources.h"

#include <nlohmann/json.hpp>

#include <set>

namespace pitwall {

void Resources::Mount(std::shared_ptr<const Archive> archive) {
  std::erase_if(_loaded, [&](const auto& entry) { return archive->Contains(entry.first.second); });
  // At the front, since `Holder` takes the first archive that has the path.
  _archives.insert(_archives.begin(), std::move(archive));
}

void Resources::Unmount(const Archive& archive) {
  // The next `Load` then decodes from whichever archive now answers; pointers already handed out
  // stay valid.
  std::erase_if(_loaded, [&](const auto& entry) { return archive.Contains(entry.first.second); });
  std::erase_if(_archives, [&](const auto& mounted) { return mounted.get() == &archive; });
}

Result<std::string> Resources::Read(std::string_view path) const {
  if (const Archive* archive = Holder(path)) return archive->Read(path);
  return Fail("{}: no such file", path);
}

Result<Json> Resources::ReadJson(std::string_view path) const {
  const Result<std::string> text = Read(path);
  PITWALL_TRY(text);
  Result<Json> json = ParseJson(*text);
  if (!json) return Blame(path, json.error());
  return json;
}

std::vector<std::string> Resources::List(std::string_view folder) const {
  std::set<std::string> paths;
  for (const auto& archive : _archives) {
    for (std::string& path : archive->List(folder)) paths.insert(std::move(path));
  }
  return {paths.begin(), paths.end()};
}

void Resources::DropUnused() {
  // A count of 1 means that only this map still holds the resource.
  std::erase_if(_loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

Error Resources::Blame(std::string_view path, const Error& error) {
  return error.message.starts_with(path) ? error : Fail("{}: {}", path, error.message);
}

const Archive* Resources::Holder(std::string_view path) const {
  for (const auto& archive : _archives) {
    if (archive->Contains(path)) return archive.get();
  }
  return nullptr;
}

}  // namespace pitwall
