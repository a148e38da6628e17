#include "engine/storage/encrypted_store.h"
#include "support/devices_test.h"

namespace pitwall {
namespace {

using namespace backend::reason;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;
using ZP::UserIdentity::API::IUserIdentityProvider;

/// A build's own provider for Facebook or Google.
struct OutsideProvider : IUserIdentityProvider {
  explicit OutsideProvider(std::string name) : name(std::move(name)) {}

  std::string GetName() const override { return name; }
  // Succeeds on the spot and never calls the failure callback, so a later refusal comes from the
  // login itself.
  void Authenticate(Succeeded succeeded, Failed) override { succeeded(); }
  bool IsAuthenticated() const override { return true; }
  // Both token properties return the field that a test can change after signing in; any other
  // property is "ada".
  std::string GetProperty(std::string_view property) const override {
    return property == "token" || property == "server-auth" ? token : "ada";
  }

  std::string name;
  std::string token = "good-1";
};

// Judges by the token's first letters alone, whoever the provider is: "good-1" passes and "forged"
// does not.
struct Verifier : backend::IdentityVerifier {
  bool Verify(std::string_view, std::string_view token) override { return token.starts_with("good"); }
};

// A form held in memory: tests type by setting its fields and read back what the identity told it
// to show.
struct Panel : Referable, EmailSignInPanel {
  std::string Email() const override { return email; }
  std::string Password() const override { return password; }
  void Fill(const std::string& newEmail, const std::string& newPassword) override {
    email = newEmail;
    password = newPassword;
  }
  void SetStatus(const std::string& text) override { status = text; }
  void ShowStatus(bool shown) override { statusShown = shown; }
  void Show(bool shown) override { open = shown; }

  std::string email, password, status;
  bool statusShown = false, open = false;
};

class SignIn : public DevicesTest {
 protected:
  // Returns the reason code of the login's failure, which is 0 when it succeeded.
  int Authenticate() { return Await(CloudDataHelper::Authenticate).failure.reasonCode; }

  template <class Provider>
  static Provider& Register(std::unique_ptr<Provider> provider) {
    // Taken before the move, which leaves the pointer empty while the object stays where it is.
    Provider& registered = *provider;
    zpUserIdentity::AddCustomProvider(std::move(provider));
    return registered;
  }

  OutsideProvider& SignInWith(std::string name) {
    OutsideProvider& provider = Register(std::make_unique<OutsideProvider>(name));
    zpUserIdentity::Authenticate(name, {});
    return provider;
  }

  /// As the main menu does it.
  EmailIdentity& OpenMenu(Panel* panel) {
    // Each call launches anew and empties the outcomes, so afterwards they hold only what this
    // menu reported. The panel may be null, which stands for a menu without a form.
    Launch("phone");
    outcomes.clear();
    EmailIdentity& identity = Register(std::make_unique<EmailIdentity>(CloudDataHelper::kEmailAccounts));
    identity.ui = panel;
    zpUserIdentity::Authenticate(
        "EMAIL", [this](auto&) { outcomes.push_back("signed in"); },
        [this](auto&, const std::string& error) { outcomes.push_back(error); });
    Settle();
    return identity;
  }
  void Settle() {
    // The condition holds from the start, so how long this runs is up to RunUntil.
    RunUntil([] { return true; });
  }

  std::vector<std::string> outcomes;
};

TEST_F(SignIn, TheRegistryRemembersTheLastProviderThatSucceeded) {
  Launch("phone");
  EXPECT_EQ(zpUserIdentity::lastProvider(), "");
  SignInAsGuest();
  const std::string guestId = zpUserIdentity::GetProperty("user-id");
  EXPECT_THAT(guestId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  for (const char* name : {"Facebook", "gamecenter"}) {
    zpUserIdentity::Authenticate(name, {}, [&](auto& provider, const std::string& error) {
      outcomes.push_back(provider.GetName() + ": " + error);
    });
  }
  EXPECT_THAT(outcomes, ElementsAre("facebook: Facebook not supported", "empty: Not implemented"));
  // Neither failed attempt above has replaced the guest as the last provider.
  EXPECT_EQ(zpUserIdentity::lastProvider(), "anonymous");

  SignInWith("google");
  Launch("phone");
  EXPECT_EQ(zpUserIdentity::lastProvider(), "google");
  // The new launch remembers the name "google" but has no such provider registered, so the guest
  // is used, with the same id as before.
  zpUserIdentity::Authenticate({});
  EXPECT_EQ(zpUserIdentity::GetProperty("user-id"), guestId) << "an unregistered provider gives way to the default";
}

TEST_F(SignIn, ALoginNeedsAProviderThatTheBackendKnowsAndSetsTheServerTime) {
  Launch("phone");
  EXPECT_EQ(Await(CloudDataHelper::FetchUserJson, "PlayerData").failure.reasonCode, -2);
  zpUserIdentity::Authenticate("device", {});
  EXPECT_EQ(zpUserIdentity::GetProperty("device-id"), "phone");
  // The registry accepts the device identity, yet the login refuses it, and the estimated server
  // time stays within a second of zero.
  EXPECT_EQ(Authenticate(), -1);
  EXPECT_LT(CloudDataHelper::serverTimeEstimated(), Instant(1s));

  SignInAsGuest();
  EXPECT_EQ(Authenticate(), 0);
  // The clock hears of the backend's time, beyond which it keeps no wait running.
  const std::optional<Instant> reference = static_cast<VirtualClock&>(Slot<Clock>()).Reference();
  ASSERT_TRUE(reference);
  EXPECT_LT(abs(CloudDataHelper::serverTimeEstimated() - *reference), 50ms);
  RunUntil([] { return CloudDataHelper::realTimeSinceAuthentication() > 2; });
  EXPECT_EQ(Authenticate(), 0);
  // The second login, over two seconds after the first, succeeded without another request.
  EXPECT_EQ(requests.size(), 1);
  EXPECT_LT(abs(CloudDataHelper::serverTimeEstimated() - Slot<Clock>().TrustedNow()), 5ms);
}

TEST_F(SignIn, AGuestGivesWayToAnAccountOnlyOnceItIsReached) {
  StartCareer("phone");
  const std::string account = CloudDataHelper::GetStoreProfileID();
  // The phone's guest career becomes the account's, so its cache stays.
  EXPECT_EQ(SignInByEmail(), 0);
  EXPECT_TRUE(ManagementData::HasCache());

  StartCareer("tablet");
  const StoredLogin guest = Slot<BackendClient>().GetStoredLogin();
  EXPECT_EQ(SignInByEmail("ada@example.org", "wrong"), kWrongPassword);
  // Loses the request that carries an empty profileId. After this and the wrong password, the
  // guest's login and cache must both be intact.
  line = Dropping(R"("profileId":"")");
  EXPECT_EQ(SignInByEmail(), kUnreachable);
  EXPECT_EQ(Slot<BackendClient>().GetStoredLogin().anonymousId, guest.anonymousId);
  EXPECT_TRUE(ManagementData::HasCache());

  line = {};
  EXPECT_EQ(SignInByEmail(), 0);
  // Now the tablet is on the phone's account, so the cache of its own guest career is gone and the
  // guest's id is kept as an attribute.
  EXPECT_EQ(CloudDataHelper::GetStoreProfileID(), account);
  EXPECT_FALSE(ManagementData::HasCache());
  Await(CloudDataHelper::FetchUserAttributes);
  EXPECT_EQ(CloudDataHelper::UserAttributes().at("replaced-account"), guest.anonymousId);
}

TEST_F(SignIn, OutsideIdentitiesAreVerifiedAgainWhenTheirTokenChanges) {
  verifier = std::make_shared<Verifier>();
  for (const char* name : {"facebook", "google"}) {
    StartCareer(name);
    const std::string guest = CloudDataHelper::GetStoreProfileID();
    Launch(name);
    OutsideProvider& provider = SignInWith(name);
    EXPECT_EQ(Authenticate(), 0);
    // The identity was attached to the guest's profile, so the career keeps its profile id.
    EXPECT_EQ(CloudDataHelper::GetStoreProfileID(), guest);
    EXPECT_EQ(CountRequests("identity/attach"), 1);
    // The provider still reports itself as authenticated; only the changed token makes the login
    // verify it again.
    provider.token = "forged";
    EXPECT_EQ(Authenticate(), kUnverified);
  }
}

TEST_F(SignIn, OnlyFacebookTriesOnceMoreAfterAProfileMismatch) {
  for (const auto& [name, attempts] : {std::pair("facebook", 2), std::pair("google", 1)}) {
    Launch(name);
    SignInWith(name);
    // Each request gets the same conflict, so a second attempt fails too and shows up only in the
    // count of logins.
    line = [](auto&&...) { return WebResponse{409, R"({"reason_code":40207})"}; };
    EXPECT_EQ(Authenticate(), kOtherProfile);
    EXPECT_EQ(CountRequests("login"), attempts);
  }
}

TEST_F(SignIn, TheEmailFormIsAskedOnceAndAgainWhenThePasswordIsRejected) {
  // Created first so that the check for the password at the end covers the whole test.
  const LogCapture log;
  OpenMenu(nullptr);
  EXPECT_THAT(outcomes, ElementsAre("can't access sign-in UI"));

  Panel panel;
  // A pointer, because opening the menu again yields another identity.
  EmailIdentity* identity = &OpenMenu(&panel);
  ASSERT_TRUE(panel.open);
  identity->UISubmit();
  EXPECT_EQ(panel.status, "Please enter an Email + Password!");
  panel.Fill("ada@example.org", "open sesame");
  identity->UIForgot();
  Settle();
  EXPECT_THAT(panel.status, StartsWith("Failed! Are you sure"));
  identity->UISubmit();
  Settle();
  EXPECT_THAT(outcomes, ElementsAre("signed in"));
  EXPECT_FALSE(panel.open || panel.statusShown);
  EXPECT_EQ(zpUserIdentity::lastProvider(), "email");

  // Without a form this can only succeed with the login stored by the submit above.
  OpenMenu(nullptr);
  EXPECT_THAT(outcomes, ElementsAre("signed in"));
  EXPECT_EQ(Sync(), 0);

  Slot<EncryptedStore>().SetString("vm_uidpw", "outdated");
  identity = &OpenMenu(&panel);
  EXPECT_TRUE(panel.open);
  // The joined text equals the address only if the password field was emptied, although the panel
  // still held the old password.
  EXPECT_EQ(panel.email + panel.password, "ada@example.org");
  panel.password = "a guess";
  identity->UISubmit();
  Settle();
  EXPECT_EQ(panel.status, "The password does not match this Email address.");
  identity->UIForgot();
  Settle();
  EXPECT_THAT(panel.status, StartsWith("You will receive an Email"));
  identity->UICancel();
  // The rejected password was reported on the panel alone; the caller hears of the cancellation
  // and nothing else.
  EXPECT_THAT(outcomes, ElementsAre("Sign in cancelled"));
  EXPECT_FALSE(log.Contains("open sesame"));
}

}  // namespace
}  // namespace pitwall
