#pragma once

#include <chrono>

namespace pitwall {

using Instant = std::chrono::sys_time<std::chrono::microseconds>;

/// The date and time. The application provides one: `Slot<Clock>()`.
class Clock {
 public:
  virtual ~Clock() = default;

  /// What the device's clock says, which its owner can set at will.
  virtual Instant DeviceNow() = 0;
  /// Keeps counting while the game is closed, ignores changes of the device's clock and never runs backwards.
  virtual Instant TrustedNow() = 0;
  /// Local time minus UTC.
  virtual std::chrono::seconds UtcOffset() = 0;
};

/// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
 public:
  static constexpr Instant kDefaultStart = std::chrono::sys_days(std::chrono::year(2030) / 3 / 1);

  explicit VirtualClock(Instant start = kDefaultStart) : _now(start) {}

  void Advance(double seconds) {
    _now += std::chrono::round<Instant::duration>(std::chrono::duration<double>(seconds));
  }

  Instant DeviceNow() override { return _now; }
  Instant TrustedNow() override { return _now; }
  std::chrono::seconds UtcOffset() override { return {}; }

 private:
  Instant _now;
};

}  // namespace pitwall
