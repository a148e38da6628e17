#pragma once

#include <string>

#include "services/backend/backend_reply.h"

namespace pitwall {

/// Catches how a backend operation ends. It must outlive the operation.
struct BackendAnswer {
  int calls = 0;
  std::string reply;
  /// Its reason code is 0 after a success.
  BackendFailure failure;

  SuccessCallback Success() {
    return [this](const std::string& text) {
      reply = text;
      ++calls;
    };
  }
  FailureCallback Failure() {
    return [this](const BackendFailure& refusal) {
      failure = refusal;
      ++calls;
    };
  }
};

}  // namespace pitwall
