#include "career/groups/currencies_data.h"

#include "engine/core/strings.h"

namespace pitwall {

CurrenciesData::CurrenciesData() : CloudDataGroup("Currencies") {
  SoftCurrency.SetUnitAmount(START_MONEY);
  HardCurrency.SetUnitAmount(START_TOKENS);
}

const PurchaseInfo* CurrenciesData::FindOffer(std::string_view shortID) const {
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
