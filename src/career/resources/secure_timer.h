#pragma once

#include <cstdint>
#include <string>

#include "career/resources/date_time.h"
#include "career/resources/stored_fields.h"
#include "engine/core/obscured.h"

namespace pitwall {

/// A wait, counted in turns or by the clock that the player cannot move. It is idle, running or completed; its owner
/// notices the completion and clears it.
class SecureTimer {
 public:
  explicit SecureTimer(std::string timerID) : _timerID(std::move(timerID)) {}

  /// `postfix` is the word shown behind the remaining turns.
  void SetTurnBased(bool turnBased, std::string postfix);
  bool IsTurnBased() const { return _turnBased; }
  /// Not stored: it is 0 after a load.
  void SetCurrentTurn(std::int64_t turn) { _currentTurn = turn; }

  /// Starts afresh in any state. `length` is in seconds or turns.
  void StartTimer(int length);
  void Clear();

  bool IsIdle() const { return _endTimestamp == 0; }
  bool IsRunning() const { return !IsIdle() && !HasReachedEnd(); }
  bool IsCompleted() const { return !IsIdle() && HasReachedEnd(); }

  DateTime GetStartTime() const { return DateTime::FromBinary(_startTimestamp); }
  DateTime GetEndTime() const { return DateTime::FromBinary(_endTimestamp); }
  std::int64_t GetStartTurn() const { return _startTimestamp; }
  std::int64_t GetEndTurn() const { return _endTimestamp; }

  /// Negative once the end has passed.
  TimeSpan GetRemainingTime() const { return GetEndTime() - DateTime::TrustedNow(); }
  std::int64_t GetRemainingTurns() const;
  /// From 0 to 1.
  float GetPercentageComplete() const;
  /// "3:04:05", without whole days, or "2 Race(s)".
  std::string GetRemainingTimeFormatted() const;

  void ListFields(StoredFields& field);

 private:
  bool HasReachedEnd() const;

  // Binary date stamps, or turn numbers.
  Obscured<std::int64_t> _startTimestamp;
  Obscured<std::int64_t> _endTimestamp;
  Obscured<bool> _turnBased;
  Obscured<std::string> _timerID;
  Obscured<std::int64_t> _currentTurn;
  std::string _postfixTurn;
};

}  // namespace pitwall
