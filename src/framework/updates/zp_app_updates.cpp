/*
 * Fetches the online settings file and compares the versions in it with the app's own.
 * CheckForUpdates runs the Check routine on the framework's runtime behaviour, so the check does
 * not hang on a scene object. Check hands the reply to ParseVersionInfo, which writes the status
 * and store page into the LatestCheck slot. The static getters and OpenStorePage read that slot,
 * so they reflect the latest check whoever asked for it.
 */
#include "framework/updates/zp_app_updates.h"

#include "engine/core/callbacks.h"
#include "engine/core/slots.h"
#include "engine/net/url_opener.h"
#include "engine/net/web.h"
#include "framework/boot/routine_host.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/online_settings_file.h"
#include "framework/settings/settings.h"

namespace pitwall::ZP::AppUpdates::API {
namespace {

struct LatestCheck {
  UpdateStatus status = UpdateStatus::Unknown;
  Instant began;
  std::string storeURL;
};

Routine Check(zpAppUpdates::Completed completed, zpAppUpdates::Failed failed) {
  LatestCheck& check = Slot<LatestCheck>();
  // Only the status is reset. A store page found by an earlier check stays, so OpenStorePage keeps
  // working during this check and after a failed one.
  check.status = UpdateStatus::Unknown;
  check.began = Slot<Clock>().DeviceNow();
  const auto address = Zephron::OnlineSettingsAddress(Zephron::ZpApi::Settings()->Profile());
  if (!address) {
    co_return CallIfSet(failed, "Version checking requires valid online settings configured in the BuildProfile");
  }

  const auto request = Slot<Web>().Get(*address);
  while (!request->IsDone()) co_await Seconds(1);
  if (!request->Response().Succeeded()) co_return CallIfSet(failed, "Failed to load online version info");
  zpAppUpdates::ParseVersionInfo(request->Response().body);
  // Still Unknown when the file held no entry that could be used; that counts as completed, not as
  // failed.
  CallIfSet(completed, check.status);
}

}  // namespace

void zpAppUpdates::CheckForUpdates(Completed checkCompleted, Failed checkFailed) {
  Internal::InternalUtil::GetRuntimeBehaviour().StartRoutine(Check(std::move(checkCompleted), std::move(checkFailed)));
}

UpdateStatus zpAppUpdates::latestUpdateStatus() { return Slot<LatestCheck>().status; }

Instant zpAppUpdates::lastCheck() { return Slot<LatestCheck>().began; }

void zpAppUpdates::OpenStorePage() {
  if (const std::string& url = Slot<LatestCheck>().storeURL; !url.empty()) Slot<UrlOpener>().Open(url);
}

void zpAppUpdates::ParseVersionInfo(std::string_view text) {
  if (text.empty()) return;
  const Zephron::Settings& settings = *Zephron::ZpApi::Settings();
  const std::int32_t own = ConvertToNumericVersion(settings.GetAppVersion());
  LatestCheck& check = Slot<LatestCheck>();

  for (const XmlElement& entry : Zephron::ReadOnlineEntries(text, "versions", "version", settings.Profile())) {
    const auto storeURL = entry.Attribute("store_url");
    const auto latest = entry.Attribute("version");
    const auto oldest = entry.Attribute("min_version");
    // An entry needs both a store page and a version to count. The minimum version is optional,
    // and without it an entry cannot lead to UpdateRequired.
    if (!storeURL || !latest) continue;
    check.storeURL = *storeURL;
    // Tested before the minimum. With an own version of 1.2.3 (1002003) and a latest of 1.3.0
    // (1003000), a minimum of 1.2.5 gives UpdateRequired and one of 1.2.0 gives UpdateAvailable.
    if (own >= ConvertToNumericVersion(*latest)) {
      check.status = UpdateStatus::LatestVersion;
    } else if (oldest && own < ConvertToNumericVersion(*oldest)) {
      check.status = UpdateStatus::UpdateRequired;
    } else {
      check.status = UpdateStatus::UpdateAvailable;
    }
  }
}

std::int32_t zpAppUpdates::ConvertToNumericVersion(std::string_view text) {
  // Unsigned, so that an absurd version wraps around.
  std::uint32_t sum = 0;
  std::uint32_t groupWeight = 1;
  std::uint32_t digitWeight = 1;
  // Reads from the right, so the last group has weight 1 and each dot multiplies the weight by
  // 1000. For "1.2.3" the sum grows as 3, 2003, 1002003. Versions to be compared need the same
  // number of groups: "1.2" is 1002, but "1.2.0" is 1002000.
  for (auto symbol = text.rbegin(); symbol != text.rend(); ++symbol) {
    if (*symbol == '.') {
      groupWeight *= 1000;
      digitWeight = 1;
    } else if (*symbol >= '0' && *symbol <= '9') {
      sum += (*symbol - '0') * digitWeight * groupWeight;
      digitWeight *= 10;
    }
  }
  return static_cast<std::int32_t>(sum);
}

}  // namespace pitwall::ZP::AppUpdates::API
