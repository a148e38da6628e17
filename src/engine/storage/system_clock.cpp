/*
 * Keeps a trusted time that does not follow changes to the device's clock while the machine runs.
 * It is held as one value, the trusted time at boot, to which the current uptime is added.
 * `Record` writes a snapshot to the file, and the constructor carries on from it through `Resume`.
 */
#include "engine/storage/system_clock.h"

#include <algorithm>
#include <ctime>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace pitwall {
namespace {

using Duration = Instant::duration;

/// Shorter than any restart of a machine, so what a crash leaves unrecorded has passed again by the next run.
constexpr std::chrono::seconds kRecordInterval(5);
/// How far the trusted time may be ahead of a reference, which reaches the game a little late.
constexpr std::chrono::minutes kReferenceLag(1);

// Rejects negative counts and those beyond 1000 years, which keeps the sums in `Resume` far from
// overflow when the record is garbled.
std::optional<Duration> ParseDuration(std::string_view text) {
  constexpr Duration kLongest = std::chrono::years(1000);
  const auto count = ParseNumber<Duration::rep>(text);
  if (!count || *count < 0 || *count > kLongest.count()) return std::nullopt;
  return Duration(*count);
}

}  // namespace

SystemClock::Machine SystemClock::ThisMachine() {
  const Result<std::string> bootId = ReadFile("/proc/sys/kernel/random/boot_id");
  return {bootId ? std::string(Trim(*bootId)) : "unknown", [] {
            timespec uptime{};
            // `CLOCK_BOOTTIME` goes on counting while the machine sleeps, unlike
            // `CLOCK_MONOTONIC`.
            clock_gettime(CLOCK_BOOTTIME, &uptime);
            return Reading{std::chrono::floor<Duration>(std::chrono::system_clock::now()),
                           std::chrono::seconds(uptime.tv_sec) + Duration(uptime.tv_nsec / 1000)};
          }};
}

SystemClock::SystemClock(std::filesystem::path file, Machine machine)
    : _file(std::move(file)), _machine(std::move(machine)) {
  const Reading now = _machine.read();
  // Without a usable record the device's clock is believed once, as the starting point.
  _trustedAtBoot = Resume(now).value_or(now.device) - now.uptime;
  Record(now);
}

SystemClock::~SystemClock() { Record(_machine.read()); }

Instant SystemClock::TrustedNow() {
  const Reading now = _machine.read();
  if (now.uptime - _uptimeAtRecord >= kRecordInterval) Record(now);
  return _trustedAtBoot + now.uptime;
}

void SystemClock::KeepBehind(Instant reference) {
  const Reading now = _machine.read();
  // Corrects in one direction: a trusted time behind the reference stays. At 180 s ahead it is put
  // back to the reference, at 40 s it is left alone. The correction is recorded at once, without
  // waiting for the interval.
  if (_trustedAtBoot + now.uptime <= reference + kReferenceLag) return;
  const auto ahead = std::chrono::round<std::chrono::seconds>(_trustedAtBoot + now.uptime - reference);
  LogWarning("The trusted time had run {} s ahead of its reference", ahead.count());
  _trustedAtBoot = reference - now.uptime;
  Record(now);
}

std::chrono::seconds SystemClock::UtcOffset() {
  const std::time_t now = std::chrono::system_clock::to_time_t(DeviceNow());
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

std::optional<Instant> SystemClock::Resume(const Reading& now) const {
  const Result<std::string> record = ReadFile(_file);
  if (!record) return std::nullopt;
  const auto words = Words(*record);
  if (words.size() != 4) return std::nullopt;
  const auto trusted = ParseDuration(words[1]), device = ParseDuration(words[2]), uptime = ParseDuration(words[3]);
  if (!trusted || !device || !uptime) return std::nullopt;

  // An uptime below the recorded one means a restart, whatever the id says.
  const bool sameBoot = words[0] == _machine.bootId && now.uptime >= *uptime;
  // Take a record of trusted 1000 s, device 5000 s, uptime 300 s. In the same boot at uptime 360,
  // trusted time is 1060. After a restart with device 5600 and uptime 40, it is 1600. With the
  // device set back to 4000, the difference is negative and the uptime wins: 1040.
  return Instant(*trusted) + (sameBoot ? now.uptime - *uptime : std::max(now.device - Instant(*device), now.uptime));
}

void SystemClock::Record(const Reading& now) {
  // Set even if the write fails, so the next attempt waits out the interval too.
  _uptimeAtRecord = now.uptime;
  const Result<> written = WriteFile(
      _file, fmt::format("{} {} {} {}\n", _machine.bootId, (_trustedAtBoot + now.uptime).time_since_epoch().count(),
                         now.device.time_since_epoch().count(), now.uptime.count()));
  if (!written) LogWarning("Cannot record the time: {}", written.error().message);
}

}  // namespace pitwall
