#pragma once

#include <functional>
#include <string>

#include "engine/core/log.h"

namespace pitwall {

/// Why an operation on the career's data failed: a code of the data layer, or the backend's reason code.
struct DataError {
  using Callback = std::function<void(const DataError&)>;

  static constexpr int kUnavailable = -1;
  static constexpr int kNoCache = 0;
  static constexpr int kBusy = 1001;
  static constexpr int kFetchFailed = 2001;
  static constexpr int kCommitFailed = 2002;

  int errorID = 0;
  std::string message;

  /// Also logs the error.
  static DataError Create(int id, std::string message) {
    LogError("DATAERROR ({}): {}", id, message);
    return {id, std::move(message)};
  }
};

}  // namespace pitwall
