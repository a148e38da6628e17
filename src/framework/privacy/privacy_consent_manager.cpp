/*
 * Asks for consent at the start when a required topic lacks it, and lets the user open the panels
 * again later. Start raises the events and marks the quick panel as wanted, Update shows it once
 * the storage damage report is empty, and PrivacyConsentUIImpl runs the panels and hands the
 * answers back. Consent is read and written through the topics, so the manager holds no copy of
 * it.
 */
#include "framework/privacy/privacy_consent_manager.h"

#include "engine/scene/describe.h"
#include "engine/storage/storage.h"
#include "engine/ui/event_system.h"
#include "framework/privacy/privacy_consent_ui.h"
#include "framework/settings/zp_settings.h"

namespace pitwall::ZP::Privacy::Behaviours {

void ConsentTopic::Describe(TypeInfo& type) {
  type.Field("topicId", &ConsentTopic::topicId);
  type.Field("required", &ConsentTopic::required);
  type.Field("title", &ConsentTopic::title);
  type.Field("description", &ConsentTopic::description);
}

void PrivacyConsentManager::Describe(TypeInfo& type) {
  type.Field("autoShowIfRequired", &PrivacyConsentManager::autoShowIfRequired);
  type.Field("autoHandleEscape", &PrivacyConsentManager::autoHandleEscape);
  type.Field("consentTopics", &PrivacyConsentManager::consentTopics);
  type.Field("font", &PrivacyConsentManager::font);
  type.Field("fontSize", &PrivacyConsentManager::fontSize);
  type.Field("background", &PrivacyConsentManager::background);
  type.Field("logo", &PrivacyConsentManager::logo);
  type.Field("textQuickConsent", &PrivacyConsentManager::textQuickConsent);
  type.Field("textQuickWithdraw", &PrivacyConsentManager::textQuickWithdraw);
  type.Field("textDetailedContactUs", &PrivacyConsentManager::textDetailedContactUs);
  type.Field("textAgree", &PrivacyConsentManager::textAgree);
  type.Field("textOK", &PrivacyConsentManager::textOK);
  type.Field("privacyURL", &PrivacyConsentManager::privacyURL);
  type.Field("OnUserQualified", &PrivacyConsentManager::OnUserQualified);
  type.Field("OnUserNotQualified", &PrivacyConsentManager::OnUserNotQualified);
  type.Field("OnConsentRequired", &PrivacyConsentManager::OnConsentRequired);
  type.Action("ShowUI", &PrivacyConsentManager::ShowUI);
  type.Action("CloseUI", &PrivacyConsentManager::CloseUI);
  type.Action("ConfirmFullConsent", &PrivacyConsentManager::ConfirmFullConsent);
}

Result<> PrivacyConsentManager::Validate() const {
  if (!GetObject().GetInChildren<Internal::PrivacyConsentUIImpl>(true)) return Fail("the consent panels are missing");
  return {};
}

void PrivacyConsentManager::OnCreate() {
  // The address is a setting, so that it can change without a new build; the scene's is the fallback.
  privacyURL = zpSettings::GetVariable("privacyURL", privacyURL);
  _ui = GetObject().GetInChildren<Internal::PrivacyConsentUIImpl>(true);
  // Init hides the policy links when privacyURL is empty, so the setting has to be applied before
  // this call.
  _ui->Init(*this);
}

void PrivacyConsentManager::Start() {
  (IsUserQualifiedForConsent() ? OnUserQualified : OnUserNotQualified).Invoke();
  if (!IsConsentRequired()) return;
  OnConsentRequired.Invoke();
  if (autoShowIfRequired) _showAfterDamageReport = true;
}

void PrivacyConsentManager::Update() {
  if (_showAfterDamageReport && Slot<Storage>().DamageReport().empty()) {
    _showAfterDamageReport = false;
    ShowUI(false);
  }
  Input& input = Slot<Input>();
  if (autoHandleEscape && IsShowingUI() && input[Key::Escape].pressed) {
    input.Consume(Key::Escape);
    // Closing here would let the user slip past a required topic.
    IsConsentRequired() ? Zephron::ZpApi::QuitApp() : CloseUI();
  }
  // The key is ignored while a text is being entered, so that typing a C does not open the panel.
  if (input[Key::C].pressed && !IsShowingUI() && !Slot<EventSystem>().WantsText()) ShowUI(true);
}

bool PrivacyConsentManager::IsUserQualifiedForConsent() const {
  // Only the word "false", in any letter case, turns consent off. An unset variable falls back on
  // "true", and a value such as "0" leaves it on.
  return !EqualsIgnoreCase(zpSettings::GetVariable("zp_privacy_consent", "true"), "false");
}

bool PrivacyConsentManager::IsPartialConsentGiven() const {
  // Optional topics do not count here. With a required topic set and an optional one unset, this
  // is true while IsFullConsentGiven is false; with no topics at all, both are true.
  return std::ranges::all_of(consentTopics, [](const ConsentTopic& topic) { return !topic.required || topic.IsSet(); });
}

bool PrivacyConsentManager::IsFullConsentGiven() const {
  return std::ranges::all_of(consentTopics, &ConsentTopic::IsSet);
}

void PrivacyConsentManager::ConfirmFullConsent() {
  // Covers the optional topics too, and those for which the detailed panel has no row.
  for (const ConsentTopic& topic : consentTopics) topic.OnConsent(true);
}

void PrivacyConsentManager::ShowUI(bool detailedUI) {
  // The panels are looked up in OnCreate; a call before that does nothing.
  if (_ui) detailedUI ? _ui->ActivateDetailedUI() : _ui->ActivateQuickUI();
}

bool PrivacyConsentManager::IsShowingUI() const { return _ui && _ui->IsActive(); }

void PrivacyConsentManager::CloseUI() {
  if (_ui) _ui->CloseUI();
}

}  // namespace pitwall::ZP::Privacy::Behaviours
