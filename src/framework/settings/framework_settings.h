#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/build_profile.h"

namespace pitwall::Zephron {

/// What all builds share, and which of them this one is: "Settings/FrameworkSettings.json".
struct FrameworkSettings {
  static constexpr std::string_view kResourcePath = "Settings/FrameworkSettings";

  /// Read at the first call, with the `LaunchOptions` worked in, and kept. Null when the asset is missing or broken.
  static FrameworkSettings* Get();

  /// The place of a scene in `scenes`; -1 for any other, such as one from a bundle.
  int BuildIndex(std::string_view scene) const;

  std::optional<BuildProfile> currentBuildProfile;
  std::string appVersion;
  std::string appID;
  std::vector<BuildProfile::DefaultLocalVariable> defaultSharedVariables;
  /// The scenes of the build, the boot scene first.
  std::vector<std::string> scenes;
};

}  // namespace pitwall::Zephron
