#pragma once

#include <functional>
#include <string>

namespace pitwall {

struct BackendFailure {
  int status = 0;
  /// One of `backend::reason`, or negative when the game itself refused.
  int reasonCode = 0;
  std::string error;
};

/// Receives the JSON text of the reply.
using SuccessCallback = std::function<void(const std::string& reply)>;
using FailureCallback = std::function<void(const BackendFailure&)>;

}  // namespace pitwall
