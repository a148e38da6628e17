#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace pitwall {

/// The game's consent screen in the main menu, shown until the player has agreed once. Its object is the screen.
class UIConsentManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// The preference: 1 once the player has agreed.
  static constexpr std::string_view kConsentKey = "consent";

  /// The tick mark of the agree button.
  Ref<Object> toggleItem;
  Ref<Button> buttonAgree;
  Ref<Button> buttonOK;
  Ref<Object> consentRoot;
  /// The rest of the main menu.
  Ref<Object> mainRoot;
  bool agreed = false;

  void ClickAgree();
  void ClickOK();
  /// Quits the app.
  void ClickBack();
  static void EnableButton(Button& button);
  /// The button looks disabled, and stays clickable if `keepEnabled`.
  static void DisableButton(Button& button, bool keepEnabled);

 private:
  void OnEnable() override;
  void Update() override;
};

/// What was damaged or lost of the save on this device, shown over the consent and the sign-in until the player has
/// read it. Its object is the screen; it goes away at once when there is nothing to tell.
class UISaveDamage : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> txtReport;

  void ClickOK();

 private:
  void Start() override;
  void Update() override;
};

}  // namespace pitwall
