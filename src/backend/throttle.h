#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backend/config.h"

namespace pitwall::backend {

/// Slows repeated attempts: after the free ones, each has to wait twice as long as the one before.
class Throttle {
 public:
  explicit Throttle(int freeAttempts) : _freeAttempts(freeAttempts) {}

  /// Counts an attempt, or refuses it. Counting comes first so that attempts made side by side gain nothing.
  void Admit(const std::string& key, Timestamp now);
  void Forget(const std::string& key);
  /// Every key that begins so.
  void ForgetAllFrom(std::string_view prefix);

 private:
  struct Record {
    int attempts = 0;
    Timestamp last;
  };

  int _freeAttempts;
  std::mutex _mutex;
  std::unordered_map<std::string, Record> _records;
  Timestamp _lastSweep;
};

/// Lets each key do a thing so many times at once, and once more for each `refill` that passes.
class Budget {
 public:
  Budget(int size, std::chrono::milliseconds refill) : _size(size), _refill(refill) {}

  /// Takes one, or refuses with the wait. Taking comes first, as with `Throttle`. The empty key, which stands for the
  /// process itself, has no limit.
  void Spend(const std::string& key, Timestamp now);
  /// Gives back what turned out to cost nothing.
  void Refund(const std::string& key);

 private:
  int _size;
  std::chrono::milliseconds _refill;
  std::mutex _mutex;
  /// By key: when the budget is whole again. Past ones are swept away.
  std::unordered_map<std::string, Timestamp> _wholeAt;
  Timestamp _lastSweep;
};

/// The key of one address as tried by one client.
inline std::string ClientKey(std::string_view key, std::string_view client) {
  return std::string(key).append(1, '\0').append(client);
}

}  // namespace pitwall::backend
