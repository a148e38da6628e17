#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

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

/// A member of a successful reply's "data" object; null when there is none.
Json ReplyData(std::string_view reply, const char* member);

/// Empty for anything but a string.
std::string TextOrEmpty(const Json& value);

}  // namespace pitwall
