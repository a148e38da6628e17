#include "backend/throttle.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/refusal.h"

namespace pitwall::backend {
namespace {

constexpr std::chrono::seconds kFirstWait(2);
constexpr int kMostDoublings = 9;
constexpr std::chrono::hours kMemory(1);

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
    if (now < allowed) {
      throw Refusal(reason::kTooManyAttempts,
                    fmt::format("Too many attempts. Try again in {} s",
                                std::chrono::ceil<std::chrono::seconds>(allowed - now).count()));
    }
  }
  record = {record.attempts + 1, now};
}

void Throttle::Forget(const std::string& key) {
  const std::lock_guard lock(_mutex);
  _records.erase(key);
}

}  // namespace pitwall::backend
