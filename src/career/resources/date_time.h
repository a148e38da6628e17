#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace pitwall {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A moment as saved careers hold it: ticks of 100 ns since the start of year 1, and a kind. Moments compare by their
/// ticks alone. The default is the minimum date.
class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };

  DateTime() = default;
  static DateTime Utc(Instant instant);
  static DateTime Local(Instant instant);
  /// Local time by the clock that ignores changes of the device's clock.
  static DateTime TrustedNow();

  /// A binary date stamp holds the ticks in bits 0 to 61 and the kind above them; the minimum date is 0.
  static DateTime FromBinary(std::int64_t stamp);
  std::int64_t ToBinary() const;

  /// ISO 8601 text ends in "Z" for a UTC time, in the offset for a local one.
  static std::optional<DateTime> FromIso(std::string_view text);
  std::string ToIso() const;

  /// Counted in UTC for local times too.
  std::int64_t Ticks() const { return _ticks.count(); }

  /// Stays within the years 1 to 9999.
  DateTime operator+(TimeSpan span) const { return {_ticks + span, _kind, _utcOffset}; }
  TimeSpan operator-(const DateTime& other) const { return _ticks - other._ticks; }
  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

 private:
  DateTime(TimeSpan ticks, Kind kind, std::chrono::minutes utcOffset = {});

  TimeSpan _ticks{};
  Kind _kind = Kind::Unspecified;
  // Kept with the moment, so that a saved text stays the same when the player changes time zone.
  std::chrono::minutes _utcOffset{};
};

}  // namespace pitwall
