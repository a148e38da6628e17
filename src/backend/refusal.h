#pragma once

#include <stdexcept>
#include <string>

#include "backend/protocol.h"

namespace pitwall::backend {

/// Ends a request with an error reply and rolls its transaction back. Never leaves `Service`.
struct Refusal : std::runtime_error {
  Refusal(int reasonCode, const std::string& message) : runtime_error(message), reasonCode(reasonCode) {}

  int HttpStatus() const {
    switch (reasonCode) {
      case reason::kMalformed:
        return 400;
      case reason::kNotLoggedIn:
        return 401;
      case reason::kNotFound:
      case reason::kUnknownIdentity:
        return 404;
      case reason::kOtherProfile:
      case reason::kIdentityTaken:
        return 409;
      case reason::kTooLarge:
        return 413;
      case reason::kTooManyAttempts:
        return 429;
      case reason::kServerFault:
        return 500;
      default:
        return 403;
    }
  }

  int reasonCode;
};

}  // namespace pitwall::backend
