#pragma once

#include <mutex>
#include <string>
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

}  // namespace pitwall::backend
