/*
 * Tells whether another app is installed by asking the platform for its launch intent, with
 * shortcuts for desktops and the game's own id.
 */
#include "framework/platform/native_utils.h"

#include "engine/core/log.h"
#include "framework/settings/zp_settings.h"
#include "services/platform/installed_packages.h"

namespace pitwall {

bool NativeUtils::IsPackageInstalled(std::string_view packageName) {
  return zpSettings::deviceType() != Zephron::DeviceType::Desktop && IsAppInstalled(packageName);
}

bool NativeUtils::IsAppInstalled(std::string_view bundleID) {
  // The empty check keeps an unset app id from matching an empty argument.
  if (!bundleID.empty() && bundleID == zpSettings::appID()) return true;
  const Result<bool> installed = HasLaunchIntent(bundleID);
  if (!installed) LogInfo("exception{}", installed.error().message);
  return installed && *installed;
}

}  // namespace pitwall
