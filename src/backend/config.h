#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pitwall::backend {

using Timestamp = std::chrono::sys_time<std::chrono::milliseconds>;

/// Asks an outside identity service whether a token really is that user's. May be called from several threads.
class IdentityVerifier {
 public:
  virtual ~IdentityVerifier() = default;
  virtual bool Verify(std::string_view userId, std::string_view token) = 0;
};

struct MailConfig {
  /// "smtp://host:port" or "smtps://host:port". Without it, mails are written to "outbox" in the data folder.
  std::string smtpUrl;
  std::string smtpUser;
  std::string smtpPassword;
  std::string sender = "pitwall@localhost";
  /// Added to the end of every mail.
  std::string footer;
};

struct Config {
  std::filesystem::path dataFolder;
  /// Holds "entities" (global entities) and "www" (served as it is).
  std::filesystem::path contentFolder;
  /// Served under "/bundles/".
  std::filesystem::path bundleFolder;

  /// For a backend that has no operator: a damaged database is kept under another name and a new one begun.
  bool replacesDamagedDatabase = false;

  /// When set, only an app that presents the same may log in.
  std::string appId;
  std::string appSecret;
  /// By identity type. A Facebook or Google login is refused while its type has none.
  std::map<std::string, std::shared_ptr<IdentityVerifier>, std::less<>> verifiers;
  std::chrono::seconds loginLifetime = std::chrono::hours(12);
  /// For tests only: the weakest hashes that Argon2id allows.
  bool cheapPasswordHashes = false;

  /// Where a player's browser reaches this backend.
  std::string publicUrl;
  MailConfig mail;

  std::function<Timestamp()> now = [] {
    return std::chrono::floor<Timestamp::duration>(std::chrono::system_clock::now());
  };
  /// Receives faults of the server itself; never a secret.
  std::function<void(std::string_view)> log = [](std::string_view) {};
};

}  // namespace pitwall::backend
