#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset_bundle.h"
#include "framework/bundles/progress.h"

namespace pitwall::ZP::AssetBundles::API {

struct RemoteBundleInfo {
  std::string url;
  std::uint32_t crc = 0;
};

/// Loads bundles from the app's own files or from the bundle server. Each load ends with one of its two callbacks, in a
/// later frame; either may be empty. Whoever gets a bundle must unload it, even if the one who asked for it is gone:
/// until then it cannot be loaded again.
class zpAssetBundles {
 public:
  using Ready = std::function<void(const std::shared_ptr<AssetBundle>&)>;
  using InfoReady = std::function<void(const RemoteBundleInfo&)>;
  using Failed = std::function<void(const std::string& error)>;

  /// From "bundles/<name>".
  static std::shared_ptr<const Progress> LoadLocalBundle(std::string name, Ready ready, Failed error);
  /// Through the cache. A `crc` of 0 is not checked.
  static std::shared_ptr<const Progress> LoadRemoteBundle(std::string url, std::uint32_t crc, Ready ready,
                                                          Failed error);
  static std::shared_ptr<const Progress> LoadRemoteBundle(std::string url, Ready ready, Failed error) {
    return LoadRemoteBundle(std::move(url), 0, std::move(ready), std::move(error));
  }
  /// Reads the bundle's ".manifest".
  static void LoadRemoteBundleInfo(std::string bundleURL, InfoReady ready, Failed error);

  /// The CRC that a ".manifest" gives; none when it gives no number.
  static std::optional<std::uint32_t> ParseManifestCrc(std::string_view manifest);

  static bool IsBundleCached(std::string_view url);
  static void ClearCache();

  /// The full address: what does not begin with "http" is put behind the profile's server address.
  static std::string PatchURL(std::string_view url);
  /// 0 means that nothing is cached.
  static std::uint32_t GetCacheVersion();
};

}  // namespace pitwall::ZP::AssetBundles::API

namespace pitwall {
using ZP::AssetBundles::API::zpAssetBundles;
}
