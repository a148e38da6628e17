#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/clock.h"

namespace pitwall {

/// The real clock. Trusted time follows the machine's uptime, which nobody can set. Only the time during which the
/// machine was off has to be taken from the device's clock.
class SystemClock final : public Clock {
 public:
  /// What the operating system says at one moment.
  struct Reading {
    Instant device;
    Instant::duration uptime;
  };
  struct Machine {
    /// Differs after every start of the machine.
    std::string bootId;
    std::function<Reading()> read;
  };
  static Machine ThisMachine();

  /// `file` carries the trusted time from one run to the next.
  explicit SystemClock(std::filesystem::path file, Machine machine = ThisMachine());
  ~SystemClock() override;

  Instant DeviceNow() override { return _machine.read().device; }
  Instant TrustedNow() override;
  void KeepBehind(Instant reference) override;
  std::chrono::seconds UtcOffset() override;

 private:
  std::optional<Instant> Resume(const Reading& now) const;
  void Record(const Reading& now);

  std::filesystem::path _file;
  Machine _machine;
  Instant _trustedAtBoot;
  Instant::duration _uptimeAtRecord{};
};

}  // namespace pitwall
