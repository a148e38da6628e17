/*
 * Limits how often a key may do something, in two ways that both refuse by throwing the seconds to
 * wait. Throttle keeps a count and a time for each key and doubles the wait; Budget keeps one
 * moment for each key, which spending moves ahead and a refund moves back. Each locks its own
 * mutex and sweeps its map from inside the call that counts.
 */
#include "backend/throttle.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/refusal.h"

namespace pitwall::backend {
namespace {

constexpr std::chrono::seconds kFirstWait(2);
constexpr int kMostDoublings = 9;
// The longest wait is 2 s * 2^9 = 1024 s, so a record swept after an hour no longer holds anybody
// back.
constexpr std::chrono::hours kMemory(1);

[[noreturn]] void RefuseFor(Timestamp::duration wait) {
  throw Refusal(reason::kTooManyAttempts, fmt::format("Too many attempts. Try again in {} s",
                                                      std::chrono::ceil<std::chrono::seconds>(wait).count()));
}

}  // namespace

void Throttle::Admit(const std::string& key, Timestamp now) {
  const std::lock_guard lock(_mutex);
  if (now - _lastSweep > kMemory) {
    std::erase_if(_records, [&](const auto& entry) { return now - entry.second.last > kMemory; });
    _lastSweep = now;
  }
  Record& record = _records[key];
  if (record.attempts >= _freeAttempts) {
    const Timestamp allowed =
        record.last + kFirstWait * (1 << std::min(record.attempts - _freeAttempts, kMostDoublings));
    // Throwing here leaves the record as it was, so a refused attempt does not lengthen the wait.
    if (now < allowed) RefuseFor(allowed - now);
  }
  record = {record.attempts + 1, now};
}

void Throttle::Forget(const std::string& key) {
  const std::lock_guard lock(_mutex);
  _records.erase(key);
}

void Throttle::ForgetAllFrom(std::string_view prefix) {
  const std::lock_guard lock(_mutex);
  std::erase_if(_records, [&](const auto& entry) { return entry.first.starts_with(prefix); });
}

void Budget::Spend(const std::string& key, Timestamp now) {
  if (key.empty()) return;
  const std::lock_guard lock(_mutex);
  if (now - _lastSweep > _refill * _size) {
    std::erase_if(_wholeAt, [&](const auto& entry) { return entry.second <= now; });
    _lastSweep = now;
  }
  Timestamp& wholeAt = _wholeAt.try_emplace(key, now).first->second;
  // A moment in the past, left by idle time or a refund, earns no credit beyond the full size.
  wholeAt = std::max(wholeAt, now);
  // Each spending moves the moment of being whole one refill later; a budget is spent when that lies too far ahead.
  const Timestamp::duration overdrawn = wholeAt + _refill - now - _refill * _size;
  // With a size of 3 and a refill of 10 s, three spendings at once bring wholeAt to now + 30 s,
  // and a fourth is overdrawn by 10 s.
  if (overdrawn > Timestamp::duration::zero()) RefuseFor(overdrawn);
  wholeAt += _refill;
}

void Budget::Refund(const std::string& key) {
  const std::lock_guard lock(_mutex);
  if (const auto found = _wholeAt.find(key); found != _wholeAt.end()) found->second -= _refill;
}

}  // namespace pitwall::backend
