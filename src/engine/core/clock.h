#pragma once

#include <chrono>
#include <optional>

namespace pitwall {

using Instant = std::chrono::sys_time<std::chrono::microseconds>;

/// The date and time. The application provides one: `Slot<Clock>()`.
class Clock {
 public:
  virtual ~Clock() = default;

  /// What the device's clock says, which its owner can set at will.
  virtual Instant DeviceNow() = 0;
  /// Keeps counting while the game is closed, ignores changes of the device's clock and never runs backwards, except to
  /// come back to a reference that it had run ahead of.
  virtual Instant TrustedNow() = 0;
  /// A time to be trusted more, such as the backend's. Only the time during which the machine was off comes from the
  /// device's clock, which its owner may have set forward meanwhile; from now on the trusted time is no further ahead.
  virtual void KeepBehind(Instant reference) = 0;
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
  /// Its time is the test's own, so it only notes the reference.
  void KeepBehind(Instant reference) override { _reference = reference; }
  std::optional<Instant> Reference() const { return _reference; }
  std::chrono::seconds UtcOffset() override { return {}; }

 private:
  Instant _now;
  std::optional<Instant> _reference;
};

}  // namespace pitwall
