/*
 * Turns a name or an address into a loaded AssetBundle, out of the app's resources, the cache or
 * the server. The public loads start a routine on the framework's runtime object and return at
 * once with a Progress that the routine goes on updating. LoadFile and Download get the bytes,
 * have Unpack check and open them, and normally end in Deliver, which calls one of the two
 * callbacks. The settings profile supplies the server address and the cache version, and a cache
 * entry is found by full address and version together.
 */
#include "framework/bundles/zp_asset_bundles.h"

#include "engine/assets/bundle_cache.h"
#include "engine/assets/resources.h"
#include "engine/assets/zip.h"
#include "engine/core/callbacks.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "framework/boot/routine_host.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"

namespace pitwall::ZP::AssetBundles::API {
namespace {

using Ready = zpAssetBundles::Ready;
using Failed = zpAssetBundles::Failed;

constexpr char kLocalFailure[] = "Failed to load local asset bundle";
constexpr char kRemoteFailure[] = "Error loading bundle, probably another bundle with same files is already loaded.";

void Run(Routine routine) { Internal::InternalUtil::GetRuntimeBehaviour().StartRoutine(std::move(routine)); }

bool IsFullAddress(std::string_view url) { return url.starts_with("http"); }

/// Names come from the backend. A server would undo the escapes, so they are undone here first.
bool StaysOnServer(std::string_view url) {
  if (IsFullAddress(url)) return true;
  if (url.starts_with('/')) url.remove_prefix(1);
  // Lower case comes first so that "%2E" is found as well as "%2e": "%2E%2E/x" becomes "../x"
  // before it is judged. Only this copy changes, and the request uses the name as it was given.
  return StaysInside(ReplaceAll(ReplaceAll(ReplaceAll(ToLower(url), "%2e", "."), "%2f", "/"), "%5c", "\\"));
}

Routine RefuseName(std::string url, Failed error) {
  // The wait keeps the promise that callbacks come in a later frame, after the caller has received
  // its Progress.
  co_await NextFrame();
  CallIfSet(error, fmt::format("Invalid bundle name \"{}\"", url));
}

Result<MemoryArchive> Unpack(const Result<std::string>& bytes, std::uint32_t crc = 0) {
  PITWALL_TRY(bytes);
  // The CRC is taken over the packed bytes, so it is compared before anything is unzipped.
  if (crc != 0 && Crc32(*bytes) != crc) return Fail("the CRC is wrong");
  return Unzip(*bytes);
}

/// The callback's text is fixed, so the reason goes to the log.
void Deliver(std::string_view source, Result<MemoryArchive> contents, const Ready& ready, const Failed& error,
             const char* failure) {
  const auto bundle = contents ? AssetBundle::Load(*std::move(contents)) : contents.error();
  if (bundle) return CallIfSet(ready, *bundle);
  LogWarning("[zephron] bundle {}: {}", source, bundle.error().message);
  CallIfSet(error, failure);
}

Routine LoadFile(std::string name, std::shared_ptr<LoadFileProgress> progress, Ready ready, Failed error) {
  co_await NextFrame();
  // Set whether or not the file turns out to exist, so a progress of 1 means finished, not loaded.
  progress->done = true;
  const std::string path = "bundles/" + name;
  if (StaysInside(name) && Slot<Resources>().Exists(path)) {
    Deliver(name, Unpack(Slot<Resources>().Read(path)), ready, error, kLocalFailure);
  } else {
    CallIfSet(error, kLocalFailure);
  }
}

Routine Download(std::string address, std::uint32_t crc, std::shared_ptr<DownloadProgress> progress, Ready ready,
                 Failed error) {
  const BundleCache cache;
  const std::uint32_t version = zpAssetBundles::GetCacheVersion();
  if (version != 0 && cache.Contains(address, version)) {
    co_await NextFrame();
    // Cached bytes are checked like fresh ones. If they do not unpack or the CRC differs, the
    // entry is removed and the routine goes on to download, so a damaged entry costs a request and
    // not the load.
    if (Result<MemoryArchive> cached = Unpack(cache.Read(address, version), crc)) {
      progress->loaded = true;
      co_return Deliver(address, std::move(cached), ready, error, kRemoteFailure);
    }
    cache.Remove(address);
  }

  progress->transfer = Slot<Web>().Send(
      {.url = address,
       .headers = {
           {"Cache-Control", "no-cache, no-store, must-revalidate"}, {"Pragma", "no-cache"}, {"Expires", "0"}}});
  co_await Until([&] { return progress->transfer->IsDone(); });
  const WebResponse& response = progress->transfer->Response();
  // Only a network error reaches the caller in its own words. Other failures go through Deliver,
  // which logs the reason and passes on the fixed text.
  if (response.IsNetworkError()) co_return CallIfSet(error, response.error);

  Result<MemoryArchive> contents = response.Succeeded() ? Unpack(response.body, crc) : Error{response.error};
  // Only contents that passed Unpack are stored, and as the raw body, so the CRC can be checked
  // again on the next read. A failed store is logged and the load still succeeds.
  if (contents && version != 0) {
    const Result<> stored = cache.Store(address, version, response.body);
    if (!stored) LogWarning("[zephron] bundle {} is not cached: {}", address, stored.error().message);
  }
  // This has to be read before the contents are moved into Deliver, and it lets the callback
  // already see a progress of 1.
  progress->loaded = static_cast<bool>(contents);
  Deliver(address, std::move(contents), ready, error, kRemoteFailure);
}

Routine FetchInfo(std::string address, zpAssetBundles::InfoReady ready, Failed error) {
  const auto transfer = Slot<Web>().Get(address + ".manifest");
  co_await Until([&] { return transfer->IsDone(); });
  const WebResponse& response = transfer->Response();
  if (!response.Succeeded()) co_return CallIfSet(error, response.error);
  const std::optional<std::uint32_t> crc = zpAssetBundles::ParseManifestCrc(response.body);
  if (!crc) co_return CallIfSet(error, "Failed to parse CRC");
  CallIfSet(ready, RemoteBundleInfo{address, *crc});
}

}  // namespace

std::shared_ptr<const Progress> zpAssetBundles::LoadLocalBundle(std::string name, Ready ready, Failed error) {
  auto progress = std::make_shared<LoadFileProgress>();
  Run(LoadFile(std::move(name), progress, std::move(ready), std::move(error)));
  return progress;
}

std::shared_ptr<const Progress> zpAssetBundles::LoadRemoteBundle(std::string url, std::uint32_t crc, Ready ready,
                                                                 Failed error) {
  auto progress = std::make_shared<DownloadProgress>();
  Run(StaysOnServer(url) ? Download(PatchURL(url), crc, progress, std::move(ready), std::move(error))
                         : RefuseName(url, std::move(error)));
  return progress;
}

void zpAssetBundles::LoadRemoteBundleInfo(std::string bundleURL, InfoReady ready, Failed error) {
  Run(StaysOnServer(bundleURL) ? FetchInfo(PatchURL(bundleURL), std::move(ready), std::move(error))
                               : RefuseName(bundleURL, std::move(error)));
}

bool zpAssetBundles::IsBundleCached(std::string_view url) {
  return BundleCache().Contains(PatchURL(url), GetCacheVersion());
}

void zpAssetBundles::ClearCache() { BundleCache().Clear(); }

std::optional<std::uint32_t> zpAssetBundles::ParseManifestCrc(std::string_view manifest) {
  constexpr std::string_view kLabel = "CRC:";
  const std::size_t label = manifest.find(kLabel);
  if (label == manifest.npos) return std::nullopt;
  manifest.remove_prefix(label + kLabel.size());
  // Cuts at the first character that is neither a space nor a digit: "CRC: 123" followed by a new
  // line leaves " 123" to parse. Only the first label in the manifest counts.
  return ParseNumber<std::uint32_t>(manifest.substr(0, manifest.find_first_not_of(" 0123456789")));
}

std::string zpAssetBundles::PatchURL(std::string_view url) {
  if (IsFullAddress(url)) return std::string(url);
  // The two are joined as they stand, so the slash between them must come from one of them.
  return Zephron::ZpApi::Settings()->Profile().assetBundleServerURL + std::string(url);
}

std::uint32_t zpAssetBundles::GetCacheVersion() {
  // Negative values are raised to 0 before the cast. Otherwise -1 would wrap to 4294967295 and
  // turn caching on.
  return static_cast<std::uint32_t>(std::max<std::int64_t>(Zephron::ZpApi::Settings()->Profile().cacheWithVersion, 0));
}

}  // namespace pitwall::ZP::AssetBundles::API
