/*
 * Sends the game's requests to the backend one at a time. The public methods build a Call and
 * Enqueue puts it at the end of _queue; SendNext posts the front one, and Receive takes it off,
 * judges the reply, runs a callback and sends the next. Requests made as the player carry
 * _profileId in the body and _token in the header, both set when a login succeeds. If the backend
 * says that the login is gone, Receive puts a new login, and after it the same call, ahead of the
 * rest of the queue.
 */
#include "services/backend/backend_client.h"

#include <nlohmann/json.hpp>

#include "backend/protocol.h"
#include "backend/secrets.h"
#include "engine/core/callbacks.h"
#include "engine/core/log.h"
#include "engine/net/web.h"
#include "engine/storage/encrypted_store.h"
#include "services/backend/backend_connection.h"

namespace pitwall {
namespace {

namespace operation = backend::operation;
namespace reason = backend::reason;

/// The status of a request that got no usable answer.
constexpr int kNoAnswer = 900;
constexpr std::size_t kMaxReplySize = 8 << 20;

// One key per server, so logging in to another server does not overwrite this one's login.
std::string StoredLoginKey(std::string_view server) { return fmt::format("backend.login.{}", server); }

/// An empty object when the text is anything else.
Json ParseObject(std::string_view text) {
  Result<Json> json = ParseJson(text);
  return json && json->is_object() ? *std::move(json) : Json::object();
}

Json ArgumentsOf(const BackendIdentity& identity) {
  return {{"type", identity.type}, {"id", identity.id}, {"secret", identity.secret}};
}

/// Whatever is not the backend's own word of success is a failure: a captive portal answers 200 too.
std::optional<BackendFailure> FailureIn(const WebResponse& response) {
  // Not const on purpose: nlohmann's operator[] then yields null for a missing key, where the
  // const form has undefined behaviour.
  Json reply = ParseObject(response.body);
  if (response.Succeeded() && reply.contains("data") && reply["status"] == 200) return std::nullopt;
  // A refusal in the backend's own words keeps its reason code, which Receive needs to recognise
  // an expired login.
  if (reply["reason_code"].is_number_integer()) {
    return BackendFailure{response.status, reply["reason_code"].get<int>(), TextOrEmpty(reply["error"])};
  }
  // A captive portal's HTML page ends up here: it parses to an empty object, with neither "data"
  // nor "reason_code", and becomes status 900 with kUnreachable.
  return BackendFailure{kNoAnswer, reason::kUnreachable,
                        response.Succeeded() ? "The answer is not the backend's" : response.error};
}

// Any other refusal by the backend, and any web problem without a case here, counts as kNone, so
// Receive does not log it.
ServerProblem ProblemOf(const WebResponse& response, const std::optional<BackendFailure>& failure) {
  if (failure && failure->reasonCode == reason::kUnknownApp) return ServerProblem::kUnknownApp;
  switch (response.problem) {
    case WebProblem::kUntrustedCertificate:
      return ServerProblem::kUntrustedCertificate;
    case WebProblem::kOtherServersCertificate:
      return ServerProblem::kOtherServersCertificate;
    case WebProblem::kRefused:
      return ServerProblem::kRefused;
    case WebProblem::kTimedOut:
      return ServerProblem::kTimedOut;
    default:
      return ServerProblem::kNone;
  }
}

}  // namespace

void BackendClient::SetUp(std::string appSecret, std::string appId, std::string appVersion) {
  _app = {std::move(appSecret), std::move(appId), std::move(appVersion)};
}

// With nothing stored, the text parses to an empty object and all three fields come back empty.
StoredLogin BackendClient::GetStoredLogin() const {
  Json stored = ParseObject(Slot<EncryptedStore>().GetString(StoredLoginKey(server)));
  return {TextOrEmpty(stored["type"]), TextOrEmpty(stored["anonymousId"]), TextOrEmpty(stored["profileId"])};
}

// Replaces the whole record, so a caller that changes one field has to pass the others along, as
// LoginCall does with the anonymous id.
void BackendClient::SetStoredLogin(const StoredLogin& login) {
  auto& store = Slot<EncryptedStore>();
  store.SetString(
      StoredLoginKey(server),
      ToText({{"type", login.authenticationType}, {"anonymousId", login.anonymousId}, {"profileId", login.profileId}}));
  store.Save();
}

void BackendClient::LogInAnonymously(SuccessCallback success, FailureCallback failure) {
  // A new id is stored before it is sent, or a lost reply would leave a profile that nobody can reach.
  StoredLogin stored = GetStoredLogin();
  if (stored.anonymousId.empty()) {
    stored.anonymousId = backend::RandomToken();
    SetStoredLogin(stored);
  }
  LogIn({std::string(backend::identity_type::kAnonymous), stored.anonymousId}, true, std::move(success),
        std::move(failure));
}

void BackendClient::LogIn(BackendIdentity identity, bool forceCreate, SuccessCallback success,
                          FailureCallback failure) {
  Enqueue(LoginCall(identity, forceCreate, std::move(success), std::move(failure)));
}

void BackendClient::AttachIdentity(const BackendIdentity& identity, SuccessCallback success, FailureCallback failure) {
  CallAsPlayer(operation::kAttachIdentity, ArgumentsOf(identity), std::move(success), std::move(failure));
}

void BackendClient::SendPasswordReset(std::string_view email, SuccessCallback success, FailureCallback failure) {
  // Names the app instead of a profile and goes around CallAsPlayer, so it needs no login here and
  // does not renew one.
  Enqueue({operation::kSendPasswordReset, ToText(WithApp({{"email", email}})), std::move(success), std::move(failure)});
}

void BackendClient::ReadEntity(std::string_view type, SuccessCallback success, FailureCallback failure) {
  CallAsPlayer(operation::kReadEntity, {{"entityType", type}}, std::move(success), std::move(failure));
}

void BackendClient::WriteEntity(std::string_view type, std::string_view json, SuccessCallback success,
                                FailureCallback failure) {
  // The entity travels as a string within the JSON, not as a nested object: {"a":1} goes out as
  // "data": "{\"a\":1}".
  CallAsPlayer(operation::kWriteEntity, {{"entityType", type}, {"data", json}}, std::move(success), std::move(failure));
}

void BackendClient::ReadAttributes(SuccessCallback success, FailureCallback failure) {
  CallAsPlayer(operation::kReadAttributes, Json::object(), std::move(success), std::move(failure));
}

void BackendClient::WriteAttribute(std::string_view name, std::string_view value, SuccessCallback success,
                                   FailureCallback failure) {
  // The inner braces make an object of one pair: the name "gold" and the value "5" go out as
  // {"attributes": {"gold": "5"}}, the same shape that WriteAttributes sends.
  CallAsPlayer(operation::kWriteAttributes, {{"attributes", {{name, value}}}}, std::move(success), std::move(failure));
}

void BackendClient::WriteAttributes(const std::map<std::string, std::string, std::less<>>& attributes,
                                    SuccessCallback success, FailureCallback failure) {
  CallAsPlayer(operation::kWriteAttributes, {{"attributes", attributes}}, std::move(success), std::move(failure));
}

void BackendClient::ReadGlobalEntity(std::string_view id, SuccessCallback success, FailureCallback failure) {
  CallAsPlayer(operation::kReadGlobal, {{"entityId", id}}, std::move(success), std::move(failure));
}

void BackendClient::WriteGlobalEntity(std::string_view id, std::string_view json, SuccessCallback success,
                                      FailureCallback failure) {
  CallAsPlayer(operation::kWriteGlobal, {{"entityId", id}, {"data", json}}, std::move(success), std::move(failure));
}

void BackendClient::SetPlayerName(std::string_view name, SuccessCallback success, FailureCallback failure) {
  CallAsPlayer(operation::kSetPlayerName, {{"name", name}}, std::move(success), std::move(failure));
}

void BackendClient::DeletePlayer(SuccessCallback success, FailureCallback failure) {
  // Runs only when the backend has deleted the player; a failure leaves the login as it was. The
  // stored anonymous id goes too, so the next LogInAnonymously makes up a new one.
  const auto deleted = [this, success](const std::string& reply) {
    _token.clear();
    _identity = {};
    SetStoredLogin({});
    CallIfSet(success, reply);
  };
  CallAsPlayer(operation::kDeletePlayer, Json::object(), deleted, std::move(failure));
}

void BackendClient::ListFiles(std::string_view category, SuccessCallback success, FailureCallback failure) {
  CallAsPlayer(operation::kListFiles, {{"category", category}}, std::move(success), std::move(failure));
}

// Builds the call without queueing it, because LogIn puts it last and Receive puts it first. It
// leaves mayRenewLogin unset, or a refused login could set off another login.
BackendClient::Call BackendClient::LoginCall(const BackendIdentity& identity, bool forceCreate, SuccessCallback success,
                                             FailureCallback failure) {
  Json arguments = WithApp(ArgumentsOf(identity));
  arguments["profileId"] = GetStoredLogin().profileId;
  arguments["forceCreate"] = forceCreate;
  // The identity is captured by value, as the reply comes after the caller's reference may have
  // ended.
  const auto loggedIn = [this, identity, success](const std::string& reply) {
    _token = TextOrEmpty(ReplyData(reply, "token"));
    _profileId = TextOrEmpty(ReplyData(reply, "profileId"));
    // Kept in memory with its secret for Receive to log in again. The stored login holds no
    // secret.
    _identity = identity;
    // The anonymous id is read back and stored again, so logging in by other means does not lose
    // the way to the anonymous profile.
    SetStoredLogin({identity.type, GetStoredLogin().anonymousId, _profileId});
    CallIfSet(success, reply);
  };
  return {operation::kLogIn, ToText(arguments), loggedIn, std::move(failure)};
}

// Before SetUp the arguments go out unchanged, without any app fields.
Json BackendClient::WithApp(Json arguments) const {
  if (_app) arguments.update({{"appId", _app->id}, {"appSecret", _app->secret}, {"appVersion", _app->version}});
  return arguments;
}

void BackendClient::CallAsPlayer(std::string_view operation, Json arguments, SuccessCallback success,
                                 FailureCallback failure) {
  // Naming the profile keeps a request from landing in another one if a login gets in between.
  arguments["profileId"] = _profileId;
  // The body is fixed here, but SendNext reads the token only on sending, so a call that waited
  // through a renewal goes out with the new one. The last argument allows one renewal.
  Enqueue({operation, ToText(arguments), std::move(success), std::move(failure), true});
}

void BackendClient::Enqueue(Call call) {
  _queue.push_back(std::move(call));
  SendNext();
}

void BackendClient::SendNext() {
  if (_sending || _queue.empty()) return;
  _sending = true;
  // The call stays at the front of the queue while it is under way, so IsIdle is false until
  // Receive takes it off.
  Slot<Web>().Send({.url = fmt::format("{}{}{}", kBackendOrigin, backend::kApiPath, _queue.front().operation),
                    .headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + _token}},
                    .body = _queue.front().body,
                    .sizeLimit = kMaxReplySize},
                   [this](const WebResponse& response) { Receive(response); });
}

void BackendClient::Receive(const WebResponse& response) {
  // Taken off before any callback runs, because the callbacks may put other calls at the front.
  Call call = std::move(_queue.front());
  _queue.pop_front();
  const std::optional<BackendFailure> failure = FailureIn(response);
  const ServerProblem problem = ProblemOf(response, failure);
  // Logs a problem when it changes, not each time: ten timeouts in a row make one line, and a good
  // answer in between makes the next timeout count as new.
  if (std::exchange(_lastProblem, problem) != problem && problem != ServerProblem::kNone) {
    LogError("The backend at {} cannot be used: {}", server, failure->error);
  }

  // The exchange stands last, so the one renewal is spent only if it really takes place. If the
  // repeated call is refused again, its caller gets the failure.
  if (failure && failure->reasonCode == reason::kNotLoggedIn && IsLoggedIn() &&
      std::exchange(call.mayRenewLogin, false)) {
    // Runs once LoginCall's callback has set the new token. At the front of the queue, the call
    // keeps its place before those made after it.
    const auto retry = [this, call](const std::string&) { _queue.push_front(call); };
    const auto giveUp = [this, call](const BackendFailure& refusal) {
      // A refused login ends here, so calls still waiting do not each try to renew it. If the
      // backend was merely unreachable, the token stays and a later call may try again.
      if (refusal.reasonCode != reason::kUnreachable) _token.clear();
      CallIfSet(call.failure, refusal);
    };
    // Without forceCreate, so a renewal asks for the existing identity and cannot make a new
    // profile.
    _queue.push_front(LoginCall(_identity, false, retry, giveUp));
  } else {
    // What the reply changes here and in the caller reaches the disk together.
    const StorageTransaction transaction;
    // Success gets the whole reply, not just its data; LoginCall's callback picks out its fields
    // with ReplyData.
    failure ? CallIfSet(call.failure, *failure) : CallIfSet(call.success, response.body);
  }
  // Cleared after the callbacks, so requests made in them only join the queue, and a call put at
  // the front for a renewal goes out first.
  _sending = false;
  SendNext();
}

}  // namespace pitwall
