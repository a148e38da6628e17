/*
 * Fills the account panel each time it is enabled. Without a configured identity provider the
 * status block is hidden and nothing more is written. Otherwise the career's counters are shown,
 * and the provider last used decides the status text and which sign-in button appears. Signing in
 * itself is left to the main menu, which is loaded with a request waiting in a slot.
 */
#include "screens/hub/ui_player_account_manager.h"

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/identity/user_identity.h"
#include "framework/settings/zp_settings.h"
#include "screens/flow/ui_main_menu_manager.h"
#include "screens/hub/ui_career_menu_manager.h"

namespace pitwall {

void UIPlayerAccountManager::Describe(TypeInfo& type) {
  type.Field("txtPlayerLevel", &UIPlayerAccountManager::txtPlayerLevel);
  type.Field("txtRaceCount", &UIPlayerAccountManager::txtRaceCount);
  type.Field("txtRacesWonCount", &UIPlayerAccountManager::txtRacesWonCount);
  type.Field("txtSeasonCount", &UIPlayerAccountManager::txtSeasonCount);
  type.Field("txtSeasonsWonCount", &UIPlayerAccountManager::txtSeasonsWonCount);
  type.Field("txtAccountStatus", &UIPlayerAccountManager::txtAccountStatus);
  type.Field("rootStatus", &UIPlayerAccountManager::rootStatus);
  type.Field("buttonFB", &UIPlayerAccountManager::buttonFB);
  type.Field("buttonSignIn", &UIPlayerAccountManager::buttonSignIn);
  type.Field("buttonQuit", &UIPlayerAccountManager::buttonQuit);
  type.Action("ClickSignin", &UIPlayerAccountManager::ClickSignin);
  type.Action("ClickFacebook", &UIPlayerAccountManager::ClickFacebook);
  type.Action("ClickResetGame", &UIPlayerAccountManager::ClickResetGame);
  type.Action("ClickQuit", &UIPlayerAccountManager::ClickQuit);
}

void UIPlayerAccountManager::OnEnable() {
  // Both sign-in buttons are hidden before UpdateUI, because some of its paths return without
  // touching them, and it never hides the Facebook one.
  buttonFB->SetActive(false);
  buttonSignIn->SetActive(false);
  buttonQuit->SetActive(zpSettings::HasBuildFlag("quitButton"));
  UpdateUI();
}

void UIPlayerAccountManager::UpdateUI() {
  // Lower case lets the setting be written as "Facebook" and still match below.
  const std::string configured = ToLower(zpSettings::GetVariable("userIdentityProvider", ""));
  rootStatus->SetActive(!configured.empty());
  if (configured.empty()) return;

  const PlayerData& player = ManagementData::Player();
  txtPlayerLevel->SetText(std::to_string(player.level));
  txtRaceCount->SetText(std::to_string(player.raceCount));
  txtRacesWonCount->SetText(std::to_string(player.racesWonCount));
  txtSeasonCount->SetText(std::to_string(player.seasonCount));
  txtSeasonsWonCount->SetText(std::to_string(player.seasonsWonCount));

  // The configured provider says what the game offers, the last one how the player came in, and
  // the two can differ: "facebook" configured and "anonymous" last gives a guest with the Facebook
  // button.
  const std::string provider = zpUserIdentity::lastProvider();
  if (provider == "anonymous") {
    txtAccountStatus->SetText(Translate("Guest"));
    // Where the game signs in anonymously (a TV, a headset) the menu offers no other way in.
    if (configured != zpUserIdentity::ANONYMOUS) (configured == "facebook" ? buttonFB : buttonSignIn)->SetActive(true);
    return;
  }
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kLabels{
      {{"facebook", "Facebook"}, {"gamecenter", "GameCenter"}, {"email", "Email"}}};
  // The lookup is by the first half of each pair and is exact, as only the configured name was put
  // in lower case.
  const auto* label = std::ranges::find(kLabels, provider, [](const auto& entry) { return entry.first; });
  // For a provider outside the table the status text keeps what it held, and the buttons stay as
  // they were on entry.
  if (label == kLabels.end()) return LogError("Unexpeted Signin");
  // A known provider does not mean a live sign-in: "email" without one gives the Email label with
  // the note in brackets, and the button to sign in again.
  const bool signedIn = zpUserIdentity::IsAuthenticated();
  txtAccountStatus->SetText(signedIn ? std::string(label->second)
                                     : fmt::format("{} ({})", label->second, Translate("Not signed-in")));
  buttonSignIn->SetActive(!signedIn);
}

void UIPlayerAccountManager::ClickSignin() {
  // Set before the load, so that the request is already there when the main menu starts. The
  // Facebook button takes this path too.
  Slot<UIMainMenuManager::Requests>().autoTryAuthentication = true;
  Slot<Scenes>().Load("main_menu");
}

void UIPlayerAccountManager::ClickResetGame() { Slot<Scenes>().Load("reset-game"); }

void UIPlayerAccountManager::ClickQuit() {
  // Quitting through the hub plans the local notifications before the exit scene loads. Without a
  // hub the click does nothing.
  if (auto* hub = Find<UICareerMenuManager>()) hub->QuitGame();
}

}  // namespace pitwall
