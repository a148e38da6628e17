/*
 * Stores a consent answer in the preferences as 1 or 0, under a key made from its topic; an absent
 * key means there is no answer yet.
 */
#include "framework/privacy/zp_privacy.h"

#include "engine/storage/preferences.h"

namespace pitwall::ZP::Privacy::API {
namespace {

std::string KeyOf(std::string_view topic) { return fmt::format("zp.consent.{}", topic); }

}  // namespace

bool zpPrivacy::IsConsentEmpty(std::string_view consentTopic) { return !Slot<Preferences>().Has(KeyOf(consentTopic)); }

bool zpPrivacy::CheckConsent(std::string_view consentTopic) {
  return Slot<Preferences>().GetInt(KeyOf(consentTopic)) == 1;
}

void zpPrivacy::SetConsent(std::string_view consentTopic, bool allowed) {
  Slot<Preferences>().SetInt(KeyOf(consentTopic), allowed ? 1 : 0);
  Slot<Preferences>().Save();
  // Goes out even when the answer is the same as before, so a listener cannot take it as proof of
  // a change.
  OnConsentChanged().Emit(consentTopic);
}

Signal<std::string_view>& zpPrivacy::OnConsentChanged() { return Slot<zpPrivacy>()._onConsentChanged; }

}  // namespace pitwall::ZP::Privacy::API
