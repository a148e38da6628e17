// What the boot object remembers of an installation: its runs, its versions and its user id.

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/storage/preferences.h"
#include "framework/boot/framework_random.h"
#include "framework/boot/zp_api.h"

namespace pitwall::Zephron {
namespace {

constexpr std::string_view kBoots = "[zephron].boots";
constexpr std::string_view kUpdates = "[zephron].updates";
constexpr std::string_view kFirstVersion = "[zephron].first-version";
constexpr std::string_view kLastVersion = "[zephron].last-version";

struct Session {
  bool counted = false;
  bool isUpdate = false;
  std::string userId;
};

void Increment(std::string_view key) { Slot<Preferences>().SetInt(key, Slot<Preferences>().GetInt(key) + 1); }

}  // namespace

void ZpApi::UpdateSessionData(std::string_view appVersion) {
  Session& session = Slot<Session>();
  // The flag is set before any work, so a second call in the same run returns here. It would
  // otherwise count the run twice and, finding its own version stored, turn an update into no
  // update.
  if (std::exchange(session.counted, true)) return;

  const StorageTransaction transaction;
  Preferences& preferences = Slot<Preferences>();
  Increment(kBoots);
  if (preferences.GetString(kFirstVersion).empty()) preferences.SetString(kFirstVersion, appVersion);
  // This has to be read before the new version overwrites it below. An empty value means no
  // earlier run, which is no update. Going from "1.1" back to "1.0" is one, since only a
  // difference counts.
  const std::string lastVersion = preferences.GetString(kLastVersion);
  session.isUpdate = !lastVersion.empty() && lastVersion != appVersion;
  if (session.isUpdate) Increment(kUpdates);
  preferences.SetString(kLastVersion, appVersion);
  InitUserId();
  preferences.Save();
}

void ZpApi::InitUserId() {
  Preferences& preferences = Slot<Preferences>();
  std::string& id = Slot<Session>().userId;
  id = preferences.GetString(C_UID);
  if (!id.empty()) return;

  const int first = FrameworkRandom().Range(1000, 1'000'000);
  const int second = FrameworkRandom().Range(0, 10'000);
  // Joins the time in seconds and two random numbers, as in 1700000000x52310x77, so installations
  // that start in the same second are still likely to differ.
  id = fmt::format("{}x{}x{}", GetTimeMillis() / 1000, first, second);
  preferences.SetString(C_UID, id);
  preferences.Save();
}

const std::string& ZpApi::GetGeneratedUserId() { return Slot<Session>().userId; }

// The first run raises the count to 1 and the second to 2, so the answer is only right once
// UpdateSessionData has counted this run.
bool ZpApi::IsFirstSession() { return Slot<Preferences>().GetInt(kBoots) < 2; }

int ZpApi::GetBootCount() { return Slot<Preferences>().GetInt(kBoots, 1); }

bool ZpApi::IsUpdateSession() { return Slot<Session>().isUpdate; }

int ZpApi::GetUpdateCount() { return Slot<Preferences>().GetInt(kUpdates); }

std::int64_t ZpApi::GetTimeMillis() {
  return std::chrono::round<std::chrono::milliseconds>(Slot<Clock>().DeviceNow()).time_since_epoch().count();
}

}  // namespace pitwall::Zephron
