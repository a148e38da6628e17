/*
 * Takes the player from the opening of the main menu to a sign-in and on to the scene "sync".
 * Start connects the e-mail provider and the guest question to this scene's panels, then Intro
 * waits for the consent and damage screens to go before ActivateStartSection chooses between the
 * sign-in and start sections. Silent sign-ins end in one of these sections, while one the player
 * asks for goes straight on to "sync". OnDestroy undoes the connections, because the provider and
 * the slots are reached from outside this menu.
 */
#include "screens/flow/ui_main_menu_manager.h"

#include <algorithm>

#include "ads/ads.h"
#include "ads/zp_ads.h"
#include "career/cloud/cloud_data_helper.h"
#include "career/management_data.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "framework/analytics/event_tracking.h"
#include "framework/identity/user_identity.h"
#include "framework/settings/zp_settings.h"
#include "offers/offer_manager.h"
#include "screens/flow/ui_consent_manager.h"
#include "screens/flow/ui_email_signin.h"
#include "screens/flow/ui_guest_career_question.h"
#include "uikit/back_action.h"

namespace pitwall {
namespace {

using ZP::Settings::API::zpSettings;

/// The main menu shows its sections once the logo has come in.
constexpr float kIntroSeconds = 0.4f;

}  // namespace

void UIMainMenuManager::Describe(TypeInfo& type) {
  type.Field("rootSignIn", &UIMainMenuManager::rootSignIn);
  type.Field("rootStart", &UIMainMenuManager::rootStart);
  type.Field("signInButtons", &UIMainMenuManager::signInButtons);
  type.Field("signGuest", &UIMainMenuManager::signGuest);
  type.Field("emailUI", &UIMainMenuManager::emailUI);
  type.Field("guestQuestion", &UIMainMenuManager::guestQuestion);
  type.Field("rootOptions", &UIMainMenuManager::rootOptions);
  type.Action("AuthenticateFB", &UIMainMenuManager::AuthenticateFB);
  type.Action("AuthenticateGoogle", &UIMainMenuManager::AuthenticateGoogle);
  type.Action("AuthenticateGameCenter", &UIMainMenuManager::AuthenticateGameCenter);
  type.Action("AuthenticateAnonymous", &UIMainMenuManager::AuthenticateAnonymous);
  type.Action("AuthenticateEmail", &UIMainMenuManager::AuthenticateEmail);
  type.Action("ClickStart", &UIMainMenuManager::ClickStart);
  type.Action("ClickOptions", &UIMainMenuManager::ClickOptions);
  type.Action("ClickWithdrawConsent", &UIMainMenuManager::ClickWithdrawConsent);
  type.Action("TestCacheAd", &UIMainMenuManager::TestCacheAd);
  type.Action("TestShowAd", &UIMainMenuManager::TestShowAd);
}

void UIMainMenuManager::OnCreate() {
  EventTracking::NotifyMainMenu();
  if (!zpSettings::HasBuildFlag("noInterstitialAds")) {
    ZP::Ads::API::zpAds::PreloadSceneAd(ZP::Ads::API::AdDisplayMode::Current);
  }
  OfferManager::OnMainStart();
}

void UIMainMenuManager::Start() {
  // Adds the provider only when there is none yet, so a later menu does not add a second one. The
  // form is set each time, as it belongs to this scene.
  if (!UIEmailSignin::Provider())
    zpUserIdentity::AddCustomProvider(std::make_unique<EmailIdentity>(CloudDataHelper::kEmailAccounts));
  if (EmailIdentity* email = UIEmailSignin::Provider()) email->ui = emailUI.Get();
  // Without a question panel the answer is yes at once, and the guest career is replaced.
  Slot<CloudDataHelper::GuestCareerQuestion>().ask = Bind([this](std::int64_t races, std::function<void(bool)> answer) {
    guestQuestion ? guestQuestion->Ask(races, std::move(answer)) : answer(true);
  });
  if (zpSettings::HasBuildFlag("cacheStartClean")) ManagementData::DeleteCacheAll();
  // An empty setting, or one that is not a number, leaves the frame rate as it is.
  if (const auto target = ParseNumber<int>(zpSettings::GetVariable("targetFPS", ""))) Time::SetTargetFrameRate(*target);
  StartRoutine(Intro());
}

Routine UIMainMenuManager::Intro() {
  // Both sections are hidden before the first wait, or they would show during the intro.
  rootSignIn->SetActive(false);
  rootStart->SetActive(false);
  co_await RealSeconds(kIntroSeconds);
  // The sections come in once the player has agreed to the terms.
  co_await Until([] { return !Find<UIConsentManager>() && !Find<UISaveDamage>(); });
  ActivateStartSection();
}

void UIMainMenuManager::Update() {
  // On the consent screen, Back quits instead.
  if (!WasBackPressed() || Find<UIConsentManager>() || Find<UISaveDamage>()) return;
  // An open panel closes first.
  if (guestQuestion && guestQuestion->IsAsking()) return guestQuestion->ClickKeep();
  // One press of Back closes one thing: each branch returns, so the menu is left only when nothing
  // is open above it.
  if (emailUI && emailUI->GetObject().IsActiveInHierarchy()) return emailUI->ClickCancel();
  if (rootOptions->IsActiveInHierarchy()) return ClickOptions(false);
  if (!zpSettings::HasBuildFlag("noExit")) Slot<Scenes>().Load("exit");
}

void UIMainMenuManager::OnDestroy() {
  // The question's function captures this menu and the provider points at its form, so neither may
  // be kept once the menu is gone.
  Slot<Requests>() = {};
  Slot<CloudDataHelper::GuestCareerQuestion>() = {};
  if (EmailIdentity* email = UIEmailSignin::Provider()) email->ui = nullptr;
}

// Signing in

void UIMainMenuManager::ActivateStartSection() {
  const std::string provider = zpSettings::GetVariable("userIdentityProvider", zpUserIdentity::ANONYMOUS);
  zpUserIdentity::SetDefaultProvider(provider);
  // With the anonymous provider there is nothing to choose, so success leads directly to the start
  // section.
  if (ToLower(provider) == zpUserIdentity::ANONYMOUS) {
    zpUserIdentity::Authenticate(zpUserIdentity::ANONYMOUS, Bind([this](auto&) {
                                   ShowStart(true);
                                   EventTracking::NotifySignIn(zpUserIdentity::lastProvider());
                                 }));
    return;
  }

  ActiveAuthButton(provider, *signInButtons);
  ShowStart(false);
  const std::string last = zpUserIdentity::lastProvider();
  if (zpSettings::HasBuildFlag("loginRequired")) {
    // The buttons stay hidden while the silent attempt runs and come back if it fails. The guest
    // entry stays hidden, as a login is required.
    signInButtons->SetActive(false);
    signGuest->SetActive(false);
    SignInQuietly(provider, true);
  } else if (last.empty() || ToLower(last) == zpUserIdentity::ANONYMOUS || ToLower(last) == zpUserIdentity::FACEBOOK) {
    // With no earlier sign-in, or one as a guest or through Facebook, the player chooses again,
    // unless another scene has asked for an attempt at once.
    signInButtons->SetActive(true);
    signGuest->SetActive(true);
    if (Slot<Requests>().autoTryAuthentication) Authenticate(provider);
  } else {
    // ShowStart(false) has already hidden the start section, so neither section shows during the
    // attempt. The buttons are made ready here, and a failure that opens the sign-in section needs
    // nothing more.
    rootSignIn->SetActive(false);
    signInButtons->SetActive(true);
    signGuest->SetActive(false);
    SignInQuietly(last, false);
  }
}

void UIMainMenuManager::SignInQuietly(std::string_view provider, bool showButtonsOnFailure) {
  zpUserIdentity::Authenticate(provider, Bind([this](auto&) {
                                 ShowStart(true);
                                 EventTracking::NotifySignIn(zpUserIdentity::lastProvider());
                               }),
                               Bind([this, showButtonsOnFailure](auto&, const std::string&) {
                                 if (showButtonsOnFailure) return signInButtons->SetActive(true);
                                 // A failed silent sign-in still lets the player reach the start
                                 // section, unless a scene that needs an account has set
                                 // forceAuthentication.
                                 ShowStart(!Slot<Requests>().forceAuthentication);
                               }));
}

void UIMainMenuManager::Authenticate(std::string_view provider) {
  zpUserIdentity::Authenticate(provider, Bind([this](auto&) {
                                 EventTracking::NotifySignIn(zpUserIdentity::lastProvider());
                                 ClickStart();
                               }),
                               Bind([](auto& identity, const std::string& error) {
                                 // The player asked: a sign-in that failed without the form opens it, with why.
                                 auto* email = dynamic_cast<EmailIdentity*>(&identity);
                                 // Cancelling is the player's own choice and does not bring the
                                 // form back.
                                 if (email && error != EmailIdentity::kCancelled) email->AskAgain();
                               }));
}

void UIMainMenuManager::ActiveAuthButton(std::string_view provider, Object& rootButton) {
  const std::string wanted = ToLower(provider);
  // Sets every child either way, so a button left on from before goes off: "google" shows a child
  // named "ButtonGoogle" and hides "ButtonFacebook".
  for (Object* child : rootButton.Children()) child->SetActive(Contains(ToLower(child->name), wanted));
}

void UIMainMenuManager::ShowStart(bool start) {
  rootSignIn->SetActive(!start);
  rootStart->SetActive(start);
}

// Buttons

void UIMainMenuManager::ClickStart() {
  EventTracking::NotifyStartMain();
  Slot<Scenes>().Load("sync");
}

void UIMainMenuManager::ClickOptions(bool open) { rootOptions->SetActive(open); }

void UIMainMenuManager::TestCacheAd() {
  if (Zephron::Ads* ads = Zephron::ZpApi::Ads()) ads->CacheAd();
}

void UIMainMenuManager::TestShowAd() {
  if (Zephron::Ads* ads = Zephron::ZpApi::Ads()) ads->ShowAd(false);
}

void UIMainMenuManager::ClickWithdrawConsent() {
  Preferences& preferences = Slot<Preferences>();
  preferences.SetInt(UIConsentManager::kConsentKey, 0);
  preferences.Save();
  // Loading the scene afresh enables the consent screen again, which finds 0 instead of 1 and
  // asks.
  Slot<Scenes>().Load(Slot<Scenes>().Current());
}

}  // namespace pitwall
