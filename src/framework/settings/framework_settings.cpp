/*
 * Loads the shared settings and the build profile they name once, and lays the launch options over
 * them. A broken settings asset leaves callers with null, but a broken profile only leaves
 * `currentBuildProfile` empty, so the two need separate checks.
 */
#include "framework/settings/framework_settings.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "framework/boot/launch.h"
#include "framework/settings/asset_reader.h"

namespace pitwall::Zephron {
namespace {

std::optional<BuildProfile> LoadProfile(std::string_view name) {
  if (name.empty()) return std::nullopt;
  Result<BuildProfile> profile = BuildProfile::Load(name);
  if (!profile) {
    LogError("[zephron] {}", profile.error().message);
    return std::nullopt;
  }
  const LaunchOptions& options = Slot<LaunchOptions>();
  // Launch variables go last because `Settings` writes the list into its table in order: with "a"
  // as "1" in the profile and "2" at launch, "2" remains.
  std::ranges::copy(options.variables, std::back_inserter(profile->defaultVariables));
  if (options.forceOnlineSettings) profile->onlineSettings = true;
  return *std::move(profile);
}

Result<FrameworkSettings> LoadAsset() {
  const std::string path = fmt::format("{}.json", FrameworkSettings::kResourcePath);
  Result<Json> json = Slot<Resources>().ReadJson(path);
  PITWALL_TRY(json);

  FrameworkSettings settings;
  std::string profile;
  AssetReader reader(*std::move(json), path);
  reader.Read("currentBuildProfile", profile);
  reader.Read("appVersion", settings.appVersion);
  reader.Read("appID", settings.appID);
  reader.Read("defaultSharedVariables", settings.defaultSharedVariables);
  reader.Read("scenes", settings.scenes);
  PITWALL_TRY(reader.Finish());

  const std::string& chosen = Slot<LaunchOptions>().profile;
  // A profile named at launch beats the one in the asset.
  settings.currentBuildProfile = LoadProfile(chosen.empty() ? profile : chosen);
  return settings;
}

struct LoadedAsset {
  LoadedAsset() {
    // The member initialiser has already run here, so the result can be checked.
    if (!settings) LogError("[zephron] {}", settings.error().message);
  }

  Result<FrameworkSettings> settings = LoadAsset();
};

}  // namespace

FrameworkSettings* FrameworkSettings::Get() {
  Result<FrameworkSettings>& settings = Slot<LoadedAsset>().settings;
  // Points into the slot, so callers share one object and see each other's changes to it.
  return settings ? &*settings : nullptr;
}

int FrameworkSettings::BuildIndex(std::string_view scene) const {
  const auto found = std::ranges::find(scenes, scene);
  return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

}  // namespace pitwall::Zephron
