#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/config.h"
#include "backend/database.h"
#include "backend/secrets.h"
#include "backend/throttle.h"

namespace pitwall::backend {

/// Who somebody claims to be, and the proof: a password or an outside service's token. An anonymous id is its own
/// proof.
struct Credentials {
  std::string type;
  std::string id;
  std::string secret;
};

/// Profiles, the identities that lead to them, and logins. `client` is the address that a request comes from: each
/// client has a budget of failed logins, new profiles and password hashes, so that one of them cannot take all.
class Accounts {
 public:
  struct Login {
    std::string profile;
    std::string token;
  };

  Accounts(const Config& config, Database& database)
      : _config(config), _database(database), _hasher(config.cheapPasswordHashes) {}

  /// With `forceCreate` an unknown identity gets a new profile. Without, the identity must exist and belong to
  /// `expectedProfile`, unless that is empty.
  Login LogIn(const Credentials& credentials, const std::string& expectedProfile, bool forceCreate,
              const std::string& client);
  void Attach(const std::string& profile, const Credentials& credentials, const std::string& client);
  /// The profile that a login's token stands for.
  std::string Authorize(std::string_view token);
  /// With everything that belongs to it.
  void Delete(const std::string& profile);
  /// By profile id or e-mail address.
  std::string FindProfile(const std::string& player);

  void SendPasswordReset(std::string_view email, const std::string& client);
  bool IsResetPending(std::string_view token);
  /// Uses the token up. As it proves the address, it also ends the profile's logins and its other identities: whoever
  /// had attached the address to a profile of their own keeps no way into it.
  void ResetPassword(std::string_view token, std::string_view password);

 private:
  /// The id under which the identity is stored. An outside identity is verified on the way.
  std::string StoredId(const Credentials& credentials);
  std::string StoredPassword(const Credentials& credentials, const std::string& client);
  std::string HashNewPassword(std::string_view password, const std::string& client);
  std::optional<std::string> Owner(std::string_view type, const std::string& id);
  void AddIdentity(const std::string& profile, const std::string& type, const std::string& id,
                   const std::string& password);
  Login StartLogin(const std::string& profile);
  std::int64_t TimeIn(std::chrono::seconds delay) const { return (_config.now() + delay).time_since_epoch().count(); }

  const Config& _config;
  Database& _database;
  PasswordHasher _hasher;
  /// By address and client, so that one client's guesses do not shut the owner out on another.
  Throttle _failedLogins{5};
  Throttle _resetMails{3};
  Budget _failuresOfClient{20, std::chrono::seconds(30)};
  Budget _profilesOfClient{20, std::chrono::minutes(3)};
  Budget _hashesOfClient{20, std::chrono::seconds(2)};
};

}  // namespace pitwall::backend
