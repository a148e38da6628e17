#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "framework/settings/build_profile.h"

namespace pitwall::Zephron {

inline constexpr std::string_view kBootScene = "boot";

/// What the command line lays over the settings assets and the boot scene. Empty means: as the content says.
struct LaunchOptions {
  std::string profile;
  /// Further default settings, which win over the profile's.
  std::vector<BuildProfile::DefaultLocalVariable> variables;
  std::string startScene;
  /// Fetches the online settings under any profile that has an address for them.
  bool forceOnlineSettings = false;
};

/// Keeps the options and makes the device the one that the profile is for. Must come before any use of the framework.
/// Fails on an unknown or broken profile and on an unknown scene.
Result<> Configure(LaunchOptions options);

/// `Configure`, then loads the boot scene.
Result<> Launch(LaunchOptions options);

}  // namespace pitwall::Zephron
