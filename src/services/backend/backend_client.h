#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "services/backend/backend_reply.h"

namespace pitwall {

struct WebResponse;

/// A way of saying who the player is: a `backend::identity_type`, the id there, and the password or token.
struct BackendIdentity {
  std::string type;
  std::string id;
  std::string secret;
};

/// What the client remembers of its last login from one run to the next, for each server.
struct StoredLogin {
  std::string authenticationType;
  std::string anonymousId;
  std::string profileId;
};

/// Why the server could not be reached or would not have this game, as the player is told it in one line.
enum class ServerProblem {
  kNone,
  kUntrustedCertificate,
  kOtherServersCertificate,
  kRefused,
  kTimedOut,
  /// The server wants another `bcAppID` or `bcSecret`.
  kUnknownApp,
};

/// The game's end of the backend: `Slot<BackendClient>()`. Every request ends in one of its two callbacks, in a later
/// frame; either may be empty. Requests reach the backend in the order in which they were made. A login that has
/// expired is renewed unnoticed.
class BackendClient {
 public:
  /// Names the server for whatever is kept per server. See backend_connection.h.
  std::string server;

  bool IsSetUp() const { return _app.has_value(); }
  void SetUp(std::string appSecret, std::string appId, std::string appVersion);
  bool IsLoggedIn() const { return !_token.empty(); }

  StoredLogin GetStoredLogin() const;
  void SetStoredLogin(const StoredLogin& login);

  /// With the stored anonymous id, or a new one.
  void LogInAnonymously(SuccessCallback success, FailureCallback failure);
  /// Without `forceCreate` the identity must exist, and belong to the stored profile if there is one.
  void LogIn(BackendIdentity identity, bool forceCreate, SuccessCallback success, FailureCallback failure);
  void AttachIdentity(const BackendIdentity& identity, SuccessCallback success, FailureCallback failure);
  void SendPasswordReset(std::string_view email, SuccessCallback success, FailureCallback failure);

  void ReadEntity(std::string_view type, SuccessCallback success, FailureCallback failure);
  void WriteEntity(std::string_view type, std::string_view json, SuccessCallback success, FailureCallback failure);
  void ReadAttributes(SuccessCallback success, FailureCallback failure);
  void WriteAttribute(std::string_view name, std::string_view value, SuccessCallback success, FailureCallback failure);
  /// All of them or none.
  void WriteAttributes(const std::map<std::string, std::string, std::less<>>& attributes, SuccessCallback success,
                       FailureCallback failure);
  void ReadGlobalEntity(std::string_view id, SuccessCallback success, FailureCallback failure);
  void WriteGlobalEntity(std::string_view id, std::string_view json, SuccessCallback success, FailureCallback failure);
  void SetPlayerName(std::string_view name, SuccessCallback success, FailureCallback failure);
  /// Also ends the login and forgets the stored one.
  void DeletePlayer(SuccessCallback success, FailureCallback failure);
  void ListFiles(std::string_view category, SuccessCallback success, FailureCallback failure);

  bool IsIdle() const { return _queue.empty(); }
  /// Of the last answer, or of its absence. A change is logged with the details.
  ServerProblem LastProblem() const { return _lastProblem; }

 private:
  struct App {
    std::string secret;
    std::string id;
    std::string version;
  };
  struct Call {
    std::string_view operation;
    std::string body;
    SuccessCallback success;
    FailureCallback failure;
    bool mayRenewLogin = false;
  };

  Call LoginCall(const BackendIdentity& identity, bool forceCreate, SuccessCallback success, FailureCallback failure);
  Json WithApp(Json arguments) const;
  void CallAsPlayer(std::string_view operation, Json arguments, SuccessCallback success, FailureCallback failure);
  void Enqueue(Call call);
  void SendNext();
  void Receive(const WebResponse& response);

  std::optional<App> _app;
  std::string _token;
  /// Of the current login.
  std::string _profileId;
  BackendIdentity _identity;
  /// The first is on its way while `_sending` is set.
  std::deque<Call> _queue;
  bool _sending = false;
  ServerProblem _lastProblem = ServerProblem::kNone;
};

}  // namespace pitwall
