/*
 * Logs the client in with the identity the player has and keeps the reply and the server time in
 * KeptLogin. CloudDataHelper::Authenticate answers from that copy where it can; otherwise it logs
 * in anonymously or starts an IdentityLogin. That one branches on whether the device held a guest
 * login: a guest either gets the identity attached to its profile or gives way to the account that
 * the identity already has, once the player has agreed if races would be lost. The time functions
 * count on from the server time of the last login.
 */
#include <nlohmann/json.hpp>

#include "backend/protocol.h"
#include "career/cloud/cloud_data_helper.h"
#include "career/groups/player_data.h"
#include "career/management_data.h"
#include "engine/core/callbacks.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "framework/analytics/event_tracking.h"
#include "framework/identity/user_identity.h"
#include "framework/settings/zp_settings.h"
#include "services/backend/backend_client.h"

namespace pitwall {
namespace {

namespace identity_type = backend::identity_type;
using backend::reason::kOtherProfile;
using backend::reason::kUnknownIdentity;

// The numbers of the debug events.
constexpr int kTokenChangedEvent = -1;
constexpr int kNotSignedInEvent = 149;
constexpr int kAnonymousLoginFailedEvent = 151;

/// The last successful login.
struct KeptLogin {
  std::string reply;
  /// The outside service's token that it was made with, if any.
  std::string token;
  // This and serverTimeMillis belong together: the local running time and the server's time at the
  // login, from which later estimates count on.
  float realTime = 0;
  double serverTimeMillis = 0;
};

/// Set up at its first use.
BackendClient& Client() {
  auto& client = Slot<BackendClient>();
  if (!client.IsSetUp()) {
    client.SetUp(zpSettings::GetVariable("bcSecret").value_or(""), zpSettings::GetVariable("bcAppID").value_or(""),
                 zpSettings::appVersion());
  }
  return client;
}

void SetAuthenticationData(const std::string& reply, const std::string& token) {
  KeptLogin& kept = Slot<KeptLogin>();
  kept.reply = reply;
  kept.token = token;
  kept.realTime = static_cast<float>(Time::RealNow());
  const Json time = ReplyData(reply, "server_time");
  // The time may be a JSON string or a number; both are turned into text and parsed alike.
  const std::optional<double> serverTime = ParseNumber<double>(time.is_string() ? TextOrEmpty(time) : ToText(time));
  if (!serverTime) return;
  // Set before KeepBehind, whose argument is worked out from this value and realTime.
  kept.serverTimeMillis = *serverTime;
  // A device clock set forward while the machine was off would otherwise finish every wait early.
  Slot<Clock>().KeepBehind(CloudDataHelper::serverTimeEstimated());
}

void AuthenticateAnonymously(const SuccessCallback& success, const FailureCallback& failure) {
  Client().LogInAnonymously(
      [success](const std::string& reply) {
        SetAuthenticationData(reply, "");
        CallIfSet(success, reply);
      },
      [failure](const BackendFailure& refusal) {
        EventTracking::TrackDebug(fmt::format("AuthF-Ano-{}", refusal.reasonCode), kAnonymousLoginFailedEvent);
        CallIfSet(failure, refusal);
      });
}

/// A login with an e-mail, Facebook or Google identity. Each step hands a copy of this to the next.
struct IdentityLogin {
  BackendIdentity identity;
  SuccessCallback success;
  FailureCallback failure;
  // Taken when the login is built, before any step changes the stored login. KeepGuest and
  // StayGuest put it back, and DoReplaceGuest reads the guest's id from it.
  StoredLogin before = Client().GetStoredLogin();

  void Start() const {
    // An anonymous login without an id leaves no guest to return to, so it takes the direct way.
    const bool isGuest = before.authenticationType == identity_type::kAnonymous && !before.anonymousId.empty();
    if (isGuest) {
      Client().LogIn(identity, false, Then(&IdentityLogin::ReplaceGuest), Then(&IdentityLogin::OnGuestRefused));
    } else {
      Client().LogIn(identity, true, Then(&IdentityLogin::Finish), Then(&IdentityLogin::OnDirectRefused));
    }
  }

  void OnGuestRefused(const BackendFailure& refusal) const {
    if (refusal.reasonCode == kUnknownIdentity) {
      // The backend does not know the identity: go back to the guest's profile, attach the
      // identity to it, then log in with it. This way ends in Finish and not in DoReplaceGuest, so
      // the local career stays.
      Client().LogInAnonymously(Then(&IdentityLogin::AttachToGuest), failure);
    } else if (refusal.reasonCode == kOtherProfile) {
      // The identity belongs to another profile, so the guest's stored login is cleared before the
      // second try; if that is refused too, StayGuest puts it back.
      Client().SetStoredLogin({});
      Client().LogIn(identity, false, Then(&IdentityLogin::ReplaceGuest), Then(&IdentityLogin::StayGuest));
    } else {
      CallIfSet(failure, refusal);
    }
  }

  void AttachToGuest(const std::string&) const {
    Client().AttachIdentity(identity, Then(&IdentityLogin::OnAttached), failure);
  }

  void OnAttached(const std::string&) const { Client().LogIn(identity, false, Then(&IdentityLogin::Finish), failure); }

  void ReplaceGuest(const std::string& reply) const {
    const auto& question = Slot<CloudDataHelper::GuestCareerQuestion>().ask;
    const std::int64_t races = GuestRaces();
    if (!question || races <= 0) return DoReplaceGuest(reply);
    // The guest's career is out of reach once its anonymous login is given up: the player says so first.
    question(races,
             [login = *this, reply](bool replace) { replace ? login.DoReplaceGuest(reply) : login.KeepGuest(); });
  }

  /// The client is logged in to the account by now: back to the guest's own login, so that the sync keeps the guest's
  /// career.
  void KeepGuest() const {
    const BackendFailure kept{.reasonCode = CloudDataHelper::kGuestKept, .error = "The player kept the guest career"};
    Client().SetStoredLogin(before);
    // The player's choice is reported as a failure whether or not the anonymous login works, so
    // the caller does not take the account for logged in.
    const auto done = [failure = failure, kept](auto&&...) { CallIfSet(failure, kept); };
    AuthenticateAnonymously(done, done);
  }

  /// The races of the career that this device keeps, as its cache holds it.
  static std::int64_t GuestRaces() {
    PlayerData& player = ManagementData::Player();
    if (!player.HasCache()) return 0;
    const Result<Json> cached = ParseJson(player.GetCache());
    if (!cached || !cached->is_object()) return 0;
    const auto races = cached->find("raceCount");
    // A cache with "raceCount" 12 gives 12. A missing cache, broken text or a count that is no
    // integer gives 0, and ReplaceGuest then does not ask.
    return races != cached->end() && races->is_number_integer() ? races->get<std::int64_t>() : 0;
  }

  void DoReplaceGuest(const std::string& reply) const {
    Keep(reply);
    ManagementData::DeleteCacheAll();
    // The client is logged in to the account by now, so the attribute is stored there and records
    // the guest id that it replaced.
    CloudDataHelper::StoreUserAttribute("replaced-account", before.anonymousId);
    CallIfSet(success, reply);
  }

  /// The anonymous id is the only key to the guest's career, so it must survive a switch that failed.
  void StayGuest(const BackendFailure& refusal) const {
    Client().SetStoredLogin(before);
    CallIfSet(failure, refusal);
  }

  void OnDirectRefused(const BackendFailure& refusal) const {
    const int reason = refusal.reasonCode;
    // Only Facebook gets a second try, with the stored login cleared. A refusal of that goes
    // straight to the failure callback, so the retry cannot loop.
    if (identity.type == identity_type::kFacebook && (reason == kUnknownIdentity || reason == kOtherProfile)) {
      EventTracking::TrackDebug(fmt::format("{}-{}", reason, std::string(ManagementData::Player().teamName)), reason);
      Client().SetStoredLogin({});
      Client().LogIn(identity, true, Then(&IdentityLogin::Finish), failure);
      return;
    }
    if (identity.type == identity_type::kGoogle) LogWarning("AGF: {}/{}/{}", refusal.status, reason, refusal.error);
    CallIfSet(failure, refusal);
  }

  void Finish(const std::string& reply) const {
    Keep(reply);
    CallIfSet(success, reply);
  }

  void Keep(const std::string& reply) const {
    // The password is not kept. The empty token also means that Authenticate has nothing to
    // compare after an e-mail login.
    SetAuthenticationData(reply, identity.type == identity_type::kEmail ? "" : identity.secret);
  }

  template <class Answer>
  std::function<void(const Answer&)> Then(void (IdentityLogin::*step)(const Answer&) const) const {
    // The bind copies the whole login into the callback, so the steps do not depend on the
    // temporary that started them.
    return std::bind_front(step, *this);
  }
};

BackendIdentity ProvidedIdentity(std::string_view type, std::string_view idProperty, std::string_view tokenProperty) {
  return {std::string(type), zpUserIdentity::GetProperty(idProperty), zpUserIdentity::GetProperty(tokenProperty)};
}

}  // namespace

void CloudDataHelper::Authenticate(SuccessCallback success, FailureCallback failure) {
  KeptLogin& kept = Slot<KeptLogin>();
  const std::string provider = zpUserIdentity::lastProvider();
  // A token that has changed since the last login voids the kept reply, which forces a new login
  // below even while the client is still logged in.
  if (!kept.token.empty() && kept.token != zpUserIdentity::GetProperty("token")) {
    kept.reply.clear();
    EventTracking::TrackDebug("TokenRA-" + provider, kTokenChangedEvent);
  }
  if (IsAuthenticated() && !kept.reply.empty()) return CallIfSet(success, GetAuthenticationInfo());

  if (!zpUserIdentity::IsAuthenticated()) {
    // Without a failure callback the event is not tracked either.
    if (!failure) return;
    EventTracking::TrackDebug("AuthF-No" + provider, kNotSignedInEvent);
    failure({-2, -2, "{error: no client authentication done}"});
  } else if (provider == zpUserIdentity::ANONYMOUS) {
    AuthenticateAnonymously(success, failure);
  } else if (provider == zpUserIdentity::FACEBOOK) {
    IdentityLogin{ProvidedIdentity(identity_type::kFacebook, "user-id", "token"), success, failure}.Start();
  } else if (provider == zpUserIdentity::GOOGLE) {
    IdentityLogin{ProvidedIdentity(identity_type::kGoogle, "email", "server-auth"), success, failure}.Start();
  } else if (provider == EmailIdentity::kName) {
    // That provider counts as signed in only while the client is logged in.
    CallIfSet(success, GetAuthenticationInfo());
  } else {
    CallIfSet(failure, BackendFailure{-1, -1, "{error: not authenticated on any provider}"});
  }
}

void CloudDataHelper::AuthenticateEmail(const std::string& email, const std::string& password, SuccessCallback success,
                                        FailureCallback failure) {
  IdentityLogin{{std::string(identity_type::kEmail), email, password}, std::move(success), std::move(failure)}.Start();
}

void CloudDataHelper::SendEmailPasswordReset(const std::string& email, SuccessCallback success,
                                             FailureCallback failure) {
  Client().SendPasswordReset(email, std::move(success), std::move(failure));
}

// Asks the slot directly and not through Client(), so that a mere question does not set the client
// up.
bool CloudDataHelper::IsAuthenticated() { return Slot<BackendClient>().IsLoggedIn(); }

std::string CloudDataHelper::GetAuthenticationInfo() { return Slot<KeptLogin>().reply; }

std::string CloudDataHelper::GetStoreProfileID() { return Slot<BackendClient>().GetStoredLogin().profileId; }

float CloudDataHelper::realTimeSinceAuthentication() {
  return static_cast<float>(Time::RealNow()) - Slot<KeptLogin>().realTime;
}

double CloudDataHelper::serverTimeMillisEstimated() {
  // A server time of 1,000,000 ms and 2.5 s since the login give 1,002,500 ms.
  return Slot<KeptLogin>().serverTimeMillis + static_cast<double>(realTimeSinceAuthentication() * 1000);
}

Instant CloudDataHelper::serverTimeEstimated() {
  constexpr double kEndOfYear9999 = 253'402'300'799'999;
  // Clamped before the conversion to Instant, so a negative estimate becomes the epoch and one
  // that is too large the end of the year 9999.
  const std::chrono::duration<double, std::milli> sinceEpoch(
      std::clamp(serverTimeMillisEstimated(), 0.0, kEndOfYear9999));
  return Instant(std::chrono::round<Instant::duration>(sinceEpoch));
}

}  // namespace pitwall
