/*
 * Turns gift attributes held by the backend into cash or tokens in the wallet. ProcessGifts grants
 * claims left over from an earlier pass, then writes a claim for each amount on offer, asks for
 * its attribute to be cleared and grants the claim in the reply. If clearing fails, the claim
 * stays for a later pass, and done is still called.
 */
#include "career/cloud/gifts.h"

#include <vector>

#include "career/cloud/backend_copy.h"
#include "career/cloud/cloud_data_helper.h"
#include "career/groups/currencies_data.h"
#include "career/management_data.h"
#include "engine/core/callbacks.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"

namespace pitwall {
namespace {

struct Gift {
  const char* attribute;
  const char* claimKey;
  CurrencyResource CurrenciesData::* currency;

  bool IsOffered() const { return !backend_copy::Attribute(attribute).empty(); }
  int OfferedAmount() const { return ParseNumber<int>(backend_copy::Attribute(attribute)).value_or(0); }
  int ClaimedAmount() const { return Slot<Preferences>().GetInt(claimKey); }

  void Claim(int amount) const {
    Slot<Preferences>().SetInt(claimKey, amount);
    Slot<Preferences>().Save();
  }

  void GrantClaim() const {
    const StorageTransaction transaction;
    CurrenciesData& currencies = ManagementData::Currencies();
    (currencies.*currency).IncreaseUnitAmount(static_cast<float>(ClaimedAmount()));
    // The amount is read from this key above, so the key may go only after the wallet has been
    // raised.
    Slot<Preferences>().Delete(claimKey);
    ManagementData::CacheChangeOf(currencies);
  }
};

constexpr Gift kGifts[] = {
    {"gift-cash", "gift.claimed-cash", &CurrenciesData::SoftCurrency},
    {"gift-tokens", "gift.claimed-tokens", &CurrenciesData::HardCurrency},
};

}  // namespace

void ForgetGiftClaims() {
  for (const Gift& gift : kGifts) Slot<Preferences>().Delete(gift.claimKey);
}

void ManagementData::ProcessGifts(std::function<void()> done) {
  std::vector<const Gift*> toClear;
  for (const Gift& gift : kGifts) {
    // A claim whose attribute is already empty was cleared but never granted, so it is made up
    // here. While an amount is still on offer the claim waits, and Claim overwrites it: 500
    // offered twice leaves 500, not 1000.
    if (!gift.IsOffered() && gift.ClaimedAmount() > 0) gift.GrantClaim();
    if (gift.OfferedAmount() > 0) toClear.push_back(&gift);
  }
  if (toClear.empty()) return CallIfSet(done);

  for (const Gift* gift : toClear) {
    // Replies come in order, so the last one ends it all.
    const auto answered = gift == toClear.back() ? done : nullptr;
    const auto cleared = [gift, answered](const std::string&) {
      gift->GrantClaim();
      CallIfSet(answered);
    };
    gift->Claim(gift->OfferedAmount());
    CloudDataHelper::StoreUserAttribute(gift->attribute, "", cleared,
                                        [answered](const BackendFailure&) { CallIfSet(answered); });
  }
}

}  // namespace pitwall
