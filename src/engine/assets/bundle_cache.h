#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace pitwall {

/// Downloaded bundles by address and version, in the data folder.
class BundleCache {
 public:
  BundleCache();

  bool Contains(std::string_view address, std::uint32_t version) const;
  Result<std::string> Read(std::string_view address, std::uint32_t version) const;
  /// Takes the place of any other version from that address.
  Result<> Store(std::string_view address, std::uint32_t version, std::string_view bytes) const;
  void Remove(std::string_view address) const;
  void Clear() const;

 private:
  std::filesystem::path FolderOf(std::string_view address) const;

  std::filesystem::path _root;
};

}  // namespace pitwall
