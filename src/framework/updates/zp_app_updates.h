#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace pitwall::ZP::AppUpdates::API {

enum class UpdateStatus { Unknown, LatestVersion, UpdateAvailable, UpdateRequired };

/// Holds the app's version against those in the online settings file.
class zpAppUpdates {
 public:
  using Completed = std::function<void(UpdateStatus)>;
  using Failed = std::function<void(const std::string& error)>;

  /// Calls one of the two, if set. Under a profile without online settings that is `checkFailed`, at once.
  static void CheckForUpdates(Completed checkCompleted, Failed checkFailed);
  /// `Unknown` while a check runs.
  static UpdateStatus latestUpdateStatus();
  /// When the latest check began.
  static Instant lastCheck();
  /// Does nothing until a check has found a page.
  static void OpenStorePage();

  /// The last entry that applies decides the status and the store page.
  static void ParseVersionInfo(std::string_view text);
  /// Groups between dots count in thousands: "1.2.3" is 1002003. Other characters are skipped.
  static std::int32_t ConvertToNumericVersion(std::string_view text);
};

}  // namespace pitwall::ZP::AppUpdates::API

namespace pitwall {
using ZP::AppUpdates::API::UpdateStatus;
using ZP::AppUpdates::API::zpAppUpdates;
}  // namespace pitwall
