#include "screens/flow/ui_consent_manager.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "framework/boot/zp_api.h"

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
  if (Slot<Preferences>().GetInt(kConsentKey) == 1) ClickOK();
}

void UIConsentManager::Update() {
  if (Slot<Input>()[Key::Escape].pressed) ClickBack();
}

void UIConsentManager::ClickAgree() {
  agreed = !agreed;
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

}  // namespace pitwall
