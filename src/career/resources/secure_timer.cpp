/*
 * Runs a wait between two stamps that hold either turn numbers or binary dates, as `_turnBased`
 * says. `StartTimer` sets both, the queries compare the end with the current turn or the clock,
 * and `Clear` zeroes them. In turn mode the owner has to keep the current turn up to date.
 */
#include "career/resources/secure_timer.h"

#include <fmt/format.h>

#include <algorithm>

#include "career/resources/saturating.h"

namespace pitwall {

void SecureTimer::SetTurnBased(bool turnBased, std::string postfix) {
  // Existing stamps are not converted, so the mode has to be set before `StartTimer`.
  _turnBased = turnBased;
  _postfixTurn = std::move(postfix);
}

void SecureTimer::StartTimer(int length) {
  if (_turnBased) {
    _startTimestamp = _currentTurn;
    _endTimestamp = SaturatingAdd(_currentTurn.Get(), length);
  } else {
    const DateTime now = DateTime::TrustedNow();
    _startTimestamp = now.ToBinary();
    _endTimestamp = (now + std::chrono::seconds(length)).ToBinary();
  }
}

void SecureTimer::Clear() {
  _startTimestamp = 0;
  // An end of 0 is what `IsIdle` looks for.
  _endTimestamp = 0;
}

bool SecureTimer::HasReachedEnd() const {
  return _turnBased ? GetRemainingTurns() <= 0 : GetRemainingTime() <= TimeSpan::zero();
}

std::int64_t SecureTimer::GetRemainingTurns() const { return SaturatingSubtract(GetEndTurn(), _currentTurn); }

float SecureTimer::GetPercentageComplete() const {
  if (IsIdle()) return 0;
  if (HasReachedEnd()) return 1;
  const double remaining = _turnBased ? GetRemainingTurns() : GetRemainingTime().count();
  // From turn 10 to 14, at turn 11, 3 of 4 turns remain, which gives 0.25. What remains is
  // positive here, so the comparison below also rules out dividing by zero.
  const double length =
      _turnBased ? SaturatingSubtract(GetEndTurn(), GetStartTurn()) : (GetEndTime() - GetStartTime()).count();
  // A wait that was started on a device whose clock is ahead has more left than its whole length.
  return remaining < length ? static_cast<float>(1 - remaining / length) : 0;
}

std::string SecureTimer::GetRemainingTimeFormatted() const {
  if (_turnBased) return fmt::format("{} {}", GetRemainingTurns(), _postfixTurn);
  // A wait of 27 hours shows as "3:00:00", and one that is over as "0:00:00".
  const std::chrono::hh_mm_ss time(std::max(GetRemainingTime(), TimeSpan::zero()) % std::chrono::days(1));
  return fmt::format("{}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

void SecureTimer::ListFields(StoredFields& field) {
  field("startTimestamp", _startTimestamp);
  field("endTimestamp", _endTimestamp);
  field("turnBased", _turnBased);
}

}  // namespace pitwall
