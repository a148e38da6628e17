#pragma once

#include <string>

#include "backend/config.h"

namespace pitwall::backend {

struct Mail {
  std::string recipient;
  std::string subject;
  std::string text;
};

/// Through the configured SMTP server, or else into the outbox folder. Throws when the mail did not get there.
void SendMail(const Config& config, const Mail& mail);

}  // namespace pitwall::backend
