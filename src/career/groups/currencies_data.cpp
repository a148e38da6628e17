#include "career/groups/currencies_data.h"

#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "framework/analytics/event_tracking.h"
#include "services/store/sandbox_store.h"

namespace pitwall {

CurrenciesData::CurrenciesData() : CloudDataGroup("Currencies") {
  SoftCurrency.SetUnitAmount(START_MONEY);
  HardCurrency.SetUnitAmount(START_TOKENS);
}

bool CurrenciesData::IAPsReady() { return Slot<SandboxStore>().GetState() == SandboxStore::State::Ready; }

bool CurrenciesData::IAPsInitializing() { return Slot<SandboxStore>().GetState() == SandboxStore::State::Initializing; }

void CurrenciesData::InitializeIAPs() { Slot<SandboxStore>().Initialize(); }

void CurrenciesData::ListPacks() {
  if (!_offers.empty() || !_tokenPackages.empty() || !_cashPackages.empty()) return;
  for (const SandboxStore::Product& product : Slot<SandboxStore>().Products()) {
    const PurchaseInfo pack{product.cash,        product.tokens, product.id,         product.title,
                            product.description, product.price,  product.priceValue, product.currency};
    if (Contains(product.id, "cash_pack")) {
      _cashPackages.push_back(pack);
    } else if (Contains(product.id, "token_pack")) {
      _tokenPackages.push_back(pack);
    } else if (Contains(product.id, "offer_")) {
      _offers.push_back(pack);
    }
  }
}

void CurrenciesData::Purchase(const PurchaseInfo& pack, std::function<void()> succeeded,
                              std::function<void(std::string)> failed) {
  // The list may be rebuilt before the store answers.
  const int cash = pack.cash;
  const int tokens = pack.tokens;
  Slot<SandboxStore>().Purchase(pack.iapID.Get(), [this, cash, tokens, succeeded, failed](Result<> granted) {
    if (!granted) {
      if (failed) failed(granted.error().message);
      return;
    }
    SoftCurrency.IncreaseUnitAmount(static_cast<float>(cash));
    HardCurrency.IncreaseUnitAmount(static_cast<float>(tokens));
    EventTracking::NotifyPackPurchased(cash, tokens);
    if (succeeded) succeeded();
  });
}

const PurchaseInfo* CurrenciesData::FindOffer(std::string_view shortID) {
  ListPacks();
  for (const PurchaseInfo& pack : _offers) {
    if (Contains(pack.iapID.Get(), shortID)) return &pack;
  }
  return nullptr;
}

void CurrenciesData::ListFields(StoredFields& field) {
  CloudDataGroup::ListFields(field);
  field("SoftCurrency", SoftCurrency);
  field("HardCurrency", HardCurrency);
}

}  // namespace pitwall
