/*
 * Turns credentials into a profile and a login token, and manages the identities and password
 * resets around them. Each credential is first brought to its stored form, which also checks or
 * verifies it; then the database is asked or changed. Refusals are thrown, and inside a
 * transaction they undo its work. Slow password hashing stays outside transactions, because these
 * hold the database's lock against all other threads. Login and reset tokens are handed out in the
 * clear but stored only as digests.
 */
#include "backend/accounts.h"

#include <fmt/format.h>

#include "backend/input.h"
#include "backend/mail.h"
#include "backend/refusal.h"

namespace pitwall::backend {
namespace {

using identity_type::kAnonymous;
using identity_type::kEmail;

/// Anything shorter could be guessed.
constexpr std::size_t kMinAnonymousIdLength = 32;
// The mail prints this as a count of minutes, so a change here changes the text as well.
constexpr std::chrono::minutes kResetLifetime(30);

}  // namespace

// An unknown identity is refused or gets a new profile; a known one must pass its password, if it
// is an e-mail address, and then the check against the expected profile. Outside services have
// already been asked by the time the database is.
Accounts::Login Accounts::LogIn(const Credentials& credentials, const std::string& expectedProfile, bool forceCreate,
                                const std::string& client) {
  const std::string id = StoredId(credentials);
  const auto known =
      _database.Run("SELECT profile, password FROM identities WHERE type = ? AND id = ?", credentials.type, id);
  if (known.empty()) {
    if (!forceCreate) throw Refusal(reason::kUnknownIdentity, "No profile has this identity");
    _profilesOfClient.Spend(client, _config.now());
    const std::string profile = RandomToken(), password = StoredPassword(credentials, client);
    // A profile and its first identity are created together or not at all; otherwise a clash would
    // leave a profile that nobody can reach. Another request may have taken the identity since the
    // lookup above, so it is checked again under the lock.
    _database.Transact([&] {
      _database.Run("INSERT INTO profiles (id) VALUES (?)", profile);
      AddIdentity(profile, credentials.type, id, password);
    });
    return StartLogin(profile);
  }

  // The password comes first: a client that hears of another profile gives up its own.
  const std::string &profile = known[0][0], &passwordHash = known[0][1];
  // Other kinds have no password to compare: an outside identity was verified when its stored id
  // was made, and an anonymous one is proved by knowing the id.
  if (credentials.type == kEmail) {
    const std::string key = ClientKey(id, client);
    // The attempt is charged as a failure before the slow comparison, so that parallel guesses
    // count while they are still running. A match takes the failure back, but not the hash, whose
    // work has been done.
    _failedLogins.Admit(key, _config.now());
    _failuresOfClient.Spend(client, _config.now());
    _hashesOfClient.Spend(client, _config.now());
    if (!_hasher.Matches(passwordHash, credentials.secret)) {
      throw Refusal(reason::kWrongPassword, "The e-mail address and the password do not match");
    }
    _failedLogins.Forget(key);
    _failuresOfClient.Refund(client);
  }
  // With forced creation the expected profile is ignored, and the login goes to whichever profile
  // owns the identity.
  if (!forceCreate && !expectedProfile.empty() && expectedProfile != profile) {
    throw Refusal(reason::kOtherProfile, "The identity belongs to another profile");
  }
  return StartLogin(profile);
}

// The hash is made before the transaction begins. A profile holds at most one identity of each
// kind, which the table's unique constraint demands as well.
void Accounts::Attach(const std::string& profile, const Credentials& credentials, const std::string& client) {
  const std::string id = StoredId(credentials), password = StoredPassword(credentials, client);
  _database.Transact([&] {
    if (_database.Value("SELECT 1 FROM identities WHERE profile = ? AND type = ?", profile, credentials.type)) {
      throw Refusal(reason::kIdentityTaken, "The profile already has an identity of this kind");
    }
    AddIdentity(profile, credentials.type, id, password);
  });
}

// An expired login is refused just like an unknown token, whether or not its row has been cleared
// away yet.
std::string Accounts::Authorize(std::string_view token) {
  const auto profile =
      _database.Value("SELECT profile FROM logins WHERE token = ? AND expires > ?", Digest(token), TimeIn({}));
  if (!profile) throw Refusal(reason::kNotLoggedIn, "Not logged in, or the login has expired");
  return *profile;
}

// Identities, logins, resets, entities and attributes go with the profile through the schema's
// cascades, which work only while foreign keys are switched on for the connection.
void Accounts::Delete(const std::string& profile) { _database.Run("DELETE FROM profiles WHERE id = ?", profile); }

// An "@" decides how the text is read: with one it is normalised and looked up among the e-mail
// identities, without one it must be a profile id exactly.
std::string Accounts::FindProfile(const std::string& player) {
  const auto profile = player.find('@') == player.npos ? _database.Value("SELECT id FROM profiles WHERE id = ?", player)
                                                       : Owner(kEmail, NormalEmail(player));
  if (!profile) throw Refusal(reason::kUnknownIdentity, "There is no such player");
  return *profile;
}

void Accounts::SendPasswordReset(std::string_view email, const std::string& client) {
  const std::string address = NormalEmail(email), profile = FindProfile(address), token = RandomToken();
  _resetMails.Admit(ClientKey(address, client), _config.now());
  // The table has one row per profile, so a second request replaces the first and only the newest
  // link works.
  _database.Run("REPLACE INTO password_resets VALUES (?, ?, ?)", profile, Digest(token), TimeIn(kResetLifetime));
  SendMail(_config, {address, "Your Pitwall password",
                     fmt::format("Open this link to choose a new password. It works once, for {} minutes.\n\n"
                                 "{}/reset?token={}\n\nIf you did not ask for it, ignore this mail.\n",
                                 kResetLifetime.count(), _config.publicUrl, token)});
}

// Leaves the token in place, so it can be asked any number of times before the reset itself.
bool Accounts::IsResetPending(std::string_view token) {
  return _database.Value("SELECT 1 FROM password_resets WHERE token = ? AND expires > ?", Digest(token), TimeIn({}))
      .has_value();
}

void Accounts::ResetPassword(std::string_view token, std::string_view password) {
  // Only a pending token comes here, so the hash is no client's to pay for.
  const std::string hash = HashNewPassword(password, ""), type(kEmail);
  // Deleting the row and reading its profile are one statement, so two requests with the same
  // token cannot both succeed. If a later step throws, the rollback brings the token back.
  _database.Transact([&] {
    const auto profile = _database.Value(
        "DELETE FROM password_resets WHERE token = ? AND expires > ? RETURNING profile", Digest(token), TimeIn({}));
    if (!profile) throw Refusal(reason::kForbidden, "The link has expired or was used already");
    // Gives the address whose password was changed. A profile without an e-mail identity gives
    // none, and taking the value below then throws and undoes the reset.
    const auto address = _database.Value(
        "UPDATE identities SET password = ? WHERE profile = ? AND type = ? RETURNING id", hash, *profile, type);
    _database.Run("DELETE FROM identities WHERE profile = ? AND type != ?", *profile, type);
    _database.Run("DELETE FROM logins WHERE profile = ?", *profile);
    _failedLogins.ForgetAllFrom(ClientKey(address.value(), ""));
  });
}

// E-mail addresses are normalised, so that case does not matter; anonymous ids become digests,
// since the id alone opens the profile; outside ids stay as they are once their token is verified.
std::string Accounts::StoredId(const Credentials& credentials) {
  if (credentials.type == kEmail) return NormalEmail(credentials.id);
  if (credentials.type == kAnonymous) {
    RequireName(credentials.id);
    if (credentials.id.size() < kMinAnonymousIdLength)
      throw Refusal(reason::kMalformed, "The anonymous id is too short");
    return Digest(credentials.id);
  }
  if (credentials.type != identity_type::kFacebook && credentials.type != identity_type::kGoogle) {
    throw Refusal(reason::kMalformed, "Unknown kind of identity");
  }
  const auto verifier = _config.verifiers.find(credentials.type);
  if (verifier == _config.verifiers.end()) {
    throw Refusal(reason::kUnverified, fmt::format("This server is not set up for {} logins", credentials.type));
  }
  if (credentials.id.empty() || !verifier->second->Verify(credentials.id, credentials.secret)) {
    throw Refusal(reason::kUnverified, "The identity could not be verified");
  }
  return credentials.id;
}

std::string Accounts::StoredPassword(const Credentials& credentials, const std::string& client) {
  return credentials.type == kEmail ? HashNewPassword(credentials.secret, client) : "";
}

// The length is checked before the budget is charged, so a refused password costs the client
// nothing.
std::string Accounts::HashNewPassword(std::string_view password, const std::string& client) {
  if (password.empty() || password.size() > Arguments::kUsualLength) {
    throw Refusal(reason::kMalformed, "The password is empty or too long");
  }
  _hashesOfClient.Spend(client, _config.now());
  return _hasher.Hash(password);
}

std::optional<std::string> Accounts::Owner(std::string_view type, const std::string& id) {
  return _database.Value("SELECT profile FROM identities WHERE type = ? AND id = ?", std::string(type), id);
}

// Call it within a transaction, so that nobody can take the identity between the check and the
// insert. The check turns a clash into a refusal instead of an SQL error.
void Accounts::AddIdentity(const std::string& profile, const std::string& type, const std::string& id,
                           const std::string& password) {
  if (Owner(type, id)) throw Refusal(reason::kIdentityTaken, "Another profile has this identity");
  _database.Run("INSERT INTO identities VALUES (?, ?, ?, ?)", type, id, profile, password);
}

// Clears out expired logins of all profiles on the way. "At or before now" here is the exact
// opposite of the "after now" that authorising demands, so no login that still works is deleted.
Accounts::Login Accounts::StartLogin(const std::string& profile) {
  const Login login{profile, RandomToken()};
  _database.Run("DELETE FROM logins WHERE expires <= ?", TimeIn({}));
  _database.Run("INSERT INTO logins VALUES (?, ?, ?)", Digest(login.token), profile, TimeIn(_config.loginLifetime));
  return login;
}

}  // namespace pitwall::backend
