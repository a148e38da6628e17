/*
 * Keeps the main menu hidden until the player has agreed, and reports damage to the save. OnEnable
 * resets the consent form, ClickAgree switches the tick that opens the OK button, and ClickOK
 * stores the consent and swaps the form for the menu. The damage screen works on its own: it reads
 * the storage's report once, and hides itself when that is empty or dismissed.
 */
#include "screens/flow/ui_consent_manager.h"

#include "engine/assets/localisation.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "framework/boot/zp_api.h"
#include "uikit/back_action.h"

namespace pitwall {

void UIConsentManager::Describe(TypeInfo& type) {
  type.Field("toggleItem", &UIConsentManager::toggleItem);
  type.Field("buttonAgree", &UIConsentManager::buttonAgree);
  type.Field("buttonOK", &UIConsentManager::buttonOK);
  type.Field("consentRoot", &UIConsentManager::consentRoot);
  type.Field("mainRoot", &UIConsentManager::mainRoot);
  type.Action("ClickAgree", &UIConsentManager::ClickAgree);
  type.Action("ClickOK", &UIConsentManager::ClickOK);
  type.Action("ClickBack", &UIConsentManager::ClickBack);
}

void UIConsentManager::OnEnable() {
  DisableButton(*buttonOK, false);
  EnableButton(*buttonAgree);
  toggleItem->SetActive(false);
  agreed = false;
  mainRoot->SetActive(false);
  // A stored consent takes the same path as the button. It has to come last, as ClickOK shows the
  // main root that the line above hides.
  if (Slot<Preferences>().GetInt(kConsentKey) == 1) ClickOK();
}

void UIConsentManager::Update() {
  // The save's damage is told first, and Back is its OK.
  if (Find<UISaveDamage>()) return;
  if (Slot<Input>()[Key::Escape].pressed) ClickBack();
}

void UIConsentManager::ClickAgree() {
  agreed = !agreed;
  // Once ticked, the agree button looks neutral but still takes clicks, so a second click can
  // remove the tick. The OK button without a tick takes none.
  agreed ? DisableButton(*buttonAgree, true) : EnableButton(*buttonAgree);
  agreed ? EnableButton(*buttonOK) : DisableButton(*buttonOK, false);
  toggleItem->SetActive(agreed);
}

void UIConsentManager::ClickOK() {
  mainRoot->SetActive(true);
  consentRoot->SetActive(false);
  Preferences& preferences = Slot<Preferences>();
  preferences.SetInt(kConsentKey, 1);
  preferences.Save();
}

void UIConsentManager::ClickBack() { Zephron::ZpApi::QuitApp(); }

void UIConsentManager::EnableButton(Button& button) {
  button.ApplyStyle("primary");
  button.interactable = true;
}

void UIConsentManager::DisableButton(Button& button, bool keepEnabled) {
  button.ApplyStyle("neutral");
  button.interactable = keepEnabled;
}

void UISaveDamage::Describe(TypeInfo& type) {
  type.Field("txtReport", &UISaveDamage::txtReport);
  type.Action("ClickOK", &UISaveDamage::ClickOK);
}

void UISaveDamage::Start() {
  const std::vector<std::string> report = Slot<Storage>().DamageReport();
  if (report.empty()) return GetObject().SetActive(false);
  std::string text;
  // Each entry ends in a full stop and a line break, so the translated help starts on its own
  // line.
  for (const std::string& line : report) text += line + ".\n";
  if (txtReport) txtReport->SetText(text + Translate("Save damaged help"));
}

void UISaveDamage::Update() {
  if (WasBackPressed()) ClickOK();
}

void UISaveDamage::ClickOK() {
  Slot<Storage>().DismissDamageReport();
  GetObject().SetActive(false);
}

}  // namespace pitwall
