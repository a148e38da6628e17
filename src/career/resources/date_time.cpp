/*
 * Converts moments between clock instants, 64-bit stamps and ISO text. Ticks are held in UTC for
 * local times too; the offset is subtracted when text is read and added back when it is written.
 * The private constructor clamps the ticks, so stamps and sums beyond the range end up at its
 * nearest end. A stamp has no room for the offset, so a local one takes the offset in force when
 * it is read.
 */
#include "career/resources/date_time.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/slots.h"
#include "engine/core/strings.h"

namespace pitwall {
namespace {

namespace chrono = std::chrono;

constexpr TimeSpan kUnixEpoch{621'355'968'000'000'000};
constexpr TimeSpan kLastTick{3'155'378'975'999'999'999};
constexpr int kKindShift = 62;
constexpr std::size_t kFractionDigits = 7;

chrono::minutes LocalOffset() { return chrono::duration_cast<chrono::minutes>(Slot<Clock>().UtcOffset()); }

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

/// Whether `text` begins like `shape`, in which a 9 stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
  const auto fits = [](char actual, char wanted) { return wanted == '9' ? IsDigit(actual) : actual == wanted; };
  // Longer text is cut to the length of the shape, while shorter text fails because the lengths
  // differ. ".9" thus fits ".25Z" but not a lone ".".
  return std::ranges::equal(text.substr(0, shape.size()), shape, fits);
}

int NumberAt(std::string_view text, std::size_t offset, std::size_t digits = 2) {
  return ParseNumber<int>(text.substr(offset, digits)).value_or(0);
}

/// Removes a leading fraction of a second from `text`.
TimeSpan TakeFraction(std::string_view& text) {
  if (!HasShape(text, ".9")) return {};
  const std::size_t end = std::min(text.find_first_not_of("0123456789", 1), text.size());
  std::string digits(text.substr(1, end - 1));
  // Padding on the right makes the digits a count of ticks: ".5" becomes 5000000, half a second.
  // Digits beyond the seventh are dropped here but still removed from the text.
  digits.resize(kFractionDigits, '0');
  text.remove_prefix(end);
  return TimeSpan(NumberAt(digits, 0, kFractionDigits));
}

}  // namespace

DateTime::DateTime(TimeSpan ticks, Kind kind, chrono::minutes utcOffset)
    : _ticks(std::clamp(ticks, TimeSpan{}, kLastTick)), _kind(kind), _utcOffset(utcOffset) {}

DateTime DateTime::Utc(Instant instant) { return {kUnixEpoch + instant.time_since_epoch(), Kind::Utc}; }

DateTime DateTime::Local(Instant instant) { return {Utc(instant)._ticks, Kind::Local, LocalOffset()}; }

DateTime DateTime::TrustedNow() { return Local(Slot<Clock>().TrustedNow()); }

DateTime DateTime::FromBinary(std::int64_t stamp) {
  const TimeSpan ticks(stamp & ((std::int64_t{1} << kKindShift) - 1));
  // `Local` is 2, which lands in the sign bit, so local stamps are negative. Both patterns with
  // that bit set are read as local, and the shift below can yield just 0 or 1.
  if (stamp < 0) return {ticks, Kind::Local, LocalOffset()};
  return {ticks, static_cast<Kind>(stamp >> kKindShift)};
}

std::int64_t DateTime::ToBinary() const { return Ticks() | static_cast<std::int64_t>(_kind) << kKindShift; }

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
  constexpr std::string_view kShape = "9999-99-99T99:99:99";
  if (!HasShape(text, kShape)) return std::nullopt;
  const chrono::year_month_day date = chrono::year(NumberAt(text, 0, 4)) / NumberAt(text, 5) / NumberAt(text, 8);
  const int hour = NumberAt(text, 11);
  const int minute = NumberAt(text, 14);
  const int second = NumberAt(text, 17);
  // `ok` refuses days that the month lacks, such as 30 February. A leap second written as 60 is
  // refused too.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

  text.remove_prefix(kShape.size());
  const TimeSpan ticks = kUnixEpoch + chrono::sys_days(date).time_since_epoch() + chrono::hours(hour) +
                         chrono::minutes(minute) + chrono::seconds(second) + TakeFraction(text);
  // `TakeFraction` has already cut any fraction off `text`, so what remains must be the zone or
  // nothing.
  if (text.empty()) return DateTime(ticks, Kind::Unspecified);
  if (text == "Z") return DateTime(ticks, Kind::Utc);
  if (text.size() != 6 || !(HasShape(text, "+99:99") || HasShape(text, "-99:99"))) return std::nullopt;
  const chrono::minutes offset((text[0] == '-' ? -1 : 1) * (NumberAt(text, 1) * 60 + NumberAt(text, 4)));
  if (chrono::abs(offset) >= chrono::days(1)) return std::nullopt;
  // 12:00 at "+02:00" is stored as 10:00 UTC with an offset of 120 minutes, from which `ToIso`
  // restores the 12:00.
  return DateTime(ticks - offset, Kind::Local, offset);
}

std::string DateTime::ToIso() const {
  // Clamped once more, because the offset can push a moment near either end out of the four-digit
  // years.
  const chrono::sys_time<TimeSpan> shown(std::clamp(_ticks + _utcOffset, TimeSpan{}, kLastTick) - kUnixEpoch);
  const auto day = chrono::floor<chrono::days>(shown);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(shown - day);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", int{date.year()}, unsigned{date.month()},
                                 unsigned{date.day()}, time.hours().count(), time.minutes().count(),
                                 time.seconds().count(), time.subseconds().count());
  // ".5000000" shrinks to ".5". A fraction of zeros shrinks to its dot, which the next line
  // removes; the dot also protects the zeros of the seconds.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();

  if (_kind == Kind::Utc) text += 'Z';
  if (_kind == Kind::Local) {
    // The sign is written separately, so -90 minutes gives "-01:30" rather than a sign on both
    // parts.
    const auto minutes = chrono::abs(_utcOffset).count();
    text += fmt::format("{}{:02}:{:02}", _utcOffset.count() < 0 ? '-' : '+', minutes / 60, minutes % 60);
  }
  return text;
}

}  // namespace pitwall
