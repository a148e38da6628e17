#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace pitwall {

class UIEmailSignin;
class UIGuestCareerQuestion;

/// The main menu: signs the player in, offers the start and the options, and leaves for "exit" on Back. Its links to
/// the support address, the privacy policy and the web site are `UILinkButton`s.
class UIMainMenuManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Asked of the next main menu by other scenes: `Slot<UIMainMenuManager::Requests>()`. Both are cleared when a main
  /// menu ends.
  struct Requests {
    /// Sign in with the configured provider at once.
    bool autoTryAuthentication = false;
    /// A failed silent sign-in keeps the sign-in section open.
    bool forceAuthentication = false;
  };

  Ref<Object> rootSignIn;
  Ref<Object> rootStart;
  /// Each child's name contains the name of its provider.
  Ref<Object> signInButtons;
  Ref<Object> signGuest;
  Ref<UIEmailSignin> emailUI;
  /// Asked before a sign-in replaces the guest career with the account's.
  Ref<UIGuestCareerQuestion> guestQuestion;
  Ref<Object> rootOptions;

  /// Shows the sign-in section or the start section, signing in where it can.
  void ActivateStartSection();
  /// On success goes on to "sync".
  void Authenticate(std::string_view provider);
  void AuthenticateFB() { Authenticate("facebook"); }
  void AuthenticateGoogle() { Authenticate("google"); }
  void AuthenticateGameCenter() { Authenticate("gamecenter"); }
  void AuthenticateAnonymous() { Authenticate("anonymous"); }
  void AuthenticateEmail() { Authenticate("email"); }
  /// Shows exactly the children whose names contain `provider`, in any letter case.
  static void ActiveAuthButton(std::string_view provider, Object& rootButton);
  void ClickStart();
  void ClickOptions(bool open);
  void ClickWithdrawConsent();
  /// For trying the ads out: cache an interstitial, and show one.
  void TestCacheAd();
  void TestShowAd();

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Signs in without asking; the start section shows on success.
  void SignInQuietly(std::string_view provider, bool showButtonsOnFailure);
  void ShowStart(bool start);
  Routine Intro();
};

}  // namespace pitwall
