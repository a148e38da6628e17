#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace pitwall {

/// The account panel of the hub: the player's record, how the player is signed in, and the ways to sign in, to reset
/// the career and to quit.
class UIPlayerAccountManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> txtPlayerLevel;
  Ref<Text> txtRaceCount;
  Ref<Text> txtRacesWonCount;
  Ref<Text> txtSeasonCount;
  Ref<Text> txtSeasonsWonCount;
  Ref<Text> txtAccountStatus;
  Ref<Object> rootStatus;
  Ref<Object> buttonFB;
  Ref<Object> buttonSignIn;
  Ref<Object> buttonQuit;

  void UpdateUI();
  void ClickSignin();
  void ClickFacebook() { ClickSignin(); }
  void ClickResetGame();
  void ClickQuit();

 private:
  void OnEnable() override;
};

}  // namespace pitwall
