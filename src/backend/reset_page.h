#pragma once

#include <string_view>

#include "backend/accounts.h"
#include "backend/http.h"

namespace pitwall::backend {

/// The web page behind the link in a password-reset mail. Showing it uses nothing up: mail programs open links unasked.
Response ShowResetPage(Accounts& accounts, std::string_view query);
Response SubmitResetPage(Accounts& accounts, std::string_view form);

}  // namespace pitwall::backend
