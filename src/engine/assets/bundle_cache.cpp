/*
 * Maps an address to a folder under `_root` and a version to a file in it, named by its number. No
 * index is kept in memory, so what the disk holds is what the cache holds.
 */
#include "engine/assets/bundle_cache.h"

#include "engine/core/files.h"
#include "engine/core/slots.h"
#include "engine/device/device.h"

namespace pitwall {

BundleCache::BundleCache() : _root(Slot<Device>().dataFolder / "bundle-cache") {}

bool BundleCache::Contains(std::string_view address, std::uint32_t version) const {
  // With an error code to fill, a missing folder gives false, not an exception.
  std::error_code error;
  return std::filesystem::is_regular_file(FolderOf(address) / std::to_string(version), error);
}

Result<std::string> BundleCache::Read(std::string_view address, std::uint32_t version) const {
  return ReadFile(FolderOf(address) / std::to_string(version));
}

Result<> BundleCache::Store(std::string_view address, std::uint32_t version, std::string_view bytes) const {
  // Clearing the folder is how version 2 goes when version 3 is stored.
  Remove(address);
  return WriteFile(FolderOf(address) / std::to_string(version), bytes);
}

void BundleCache::Remove(std::string_view address) const {
  std::error_code ignored;
  std::filesystem::remove_all(FolderOf(address), ignored);
}

void BundleCache::Clear() const {
  std::error_code ignored;
  std::filesystem::remove_all(_root, ignored);
}

/// Named by a hash (FNV-1a), so that no address can choose a path.
std::filesystem::path BundleCache::FolderOf(std::string_view address) const {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char byte : address) hash = (hash ^ byte) * 0x100000001B3;
  return _root / fmt::format("{:016x}", hash);
}

}  // namespace pitwall
