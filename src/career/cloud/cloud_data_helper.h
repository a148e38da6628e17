#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "framework/identity/email_identity.h"
#include "services/backend/backend_reply.h"

namespace pitwall {

/// The game's access to the backend. Every callback may be empty. An operation that cannot even start fails at once;
/// all other answers come in a later frame.
class CloudDataHelper {
 public:
  // Authentication (cloud_authentication.cpp)

  /// Makes sure that the client is logged in as the identity that last signed in. Answers at once while it is.
  static void Authenticate(SuccessCallback success, FailureCallback failure);
  /// A guest's career passes to an address that is new to the backend, and gives way to the career of a known one
  /// once `GuestCareerQuestion` says so.
  static void AuthenticateEmail(const std::string& email, const std::string& password, SuccessCallback success,
                                FailureCallback failure);
  static void SendEmailPasswordReset(const std::string& email, SuccessCallback success, FailureCallback failure);
  static bool IsAuthenticated();
  /// The reply to the last successful login.
  static std::string GetAuthenticationInfo();
  static std::string GetStoreProfileID();

  static constexpr EmailAccounts kEmailAccounts{AuthenticateEmail, SendEmailPasswordReset, IsAuthenticated};

  /// Asked before a known account's career replaces a guest career that has raced here: `answer(true)` signs in,
  /// `answer(false)` stays the guest, and the sign-in fails with `kGuestKept`. Unset, the account's career wins.
  struct GuestCareerQuestion {
    std::function<void(std::int64_t races, std::function<void(bool replace)> answer)> ask;
  };
  /// The reason code of a sign-in that the player broke off to keep the guest career.
  static constexpr int kGuestKept = EmailIdentity::kBrokenOff;

  static float realTimeSinceAuthentication();
  /// The backend's clock, counted on from the last login. Before the first it starts at 1970.
  static double serverTimeMillisEstimated();
  static Instant serverTimeEstimated();

  // Data (cloud_data_helper.cpp). Each authenticates first, unless it says otherwise.

  static void FetchUserJson(std::string entityType, SuccessCallback success, FailureCallback failure);
  static void StoreUserJson(std::string entityType, std::string json, SuccessCallback success, FailureCallback failure);
  static void FetchGlobalJson(std::string entityId, SuccessCallback success, FailureCallback failure);
  static void StoreGlobalJson(std::string entityId, std::string json, SuccessCallback success, FailureCallback failure);
  /// The entity in the reply to a fetch: its member "data" > "data". Null when there is none.
  static Json EntityIn(std::string_view reply);

  /// As last fetched, with the writes since, confirmed or not. A value that is not text reads as empty.
  static const std::map<std::string, std::string, std::less<>>& UserAttributes();
  static void FetchUserAttributes(SuccessCallback success, FailureCallback failure);
  static void StoreUserAttribute(std::string name, std::string value, SuccessCallback success = {},
                                 FailureCallback failure = {});
  /// In one write, which the backend takes whole or not at all.
  static void StoreUserAttributes(std::map<std::string, std::string, std::less<>> attributes,
                                  SuccessCallback success = {}, FailureCallback failure = {});

  static void DeleteUser(SuccessCallback success, FailureCallback failure);
  /// Relies on an earlier login.
  static void UpdatePlayerName(std::string name, std::function<void(bool)> done, bool fixToMin3CharAndEditorMark);
  /// Relies on an earlier login. Answers with the backend's list of files, whatever the name.
  static void FetchTextFile(std::string_view fileName, SuccessCallback success, FailureCallback failure);
  /// The game has no images on the backend: this never answers.
  static void FetchImageFile(std::string_view /*fileName*/, SuccessCallback, FailureCallback) {}
};

}  // namespace pitwall
