#pragma once

#include <string_view>
#include <vector>

#include "career/cloud/cloud_data_group.h"
#include "career/groups/purchase_info.h"
#include "career/resources/abstract_resource.h"

namespace pitwall {

/// The wallet, and the packs that the shop sells to fill it. The packs are not stored.
class CurrenciesData final : public CloudDataGroup {
 public:
  static constexpr int START_MONEY = 250000;
  static constexpr int START_TOKENS = 100;
  static constexpr int BAD_FINANCES = -100000;

  CurrenciesData();

  /// So deep in debt that good people stay away.
  bool AreFinancesBad() const { return SoftCurrency.GetUnitAmount() <= BAD_FINANCES; }

  /// The first special offer whose product id contains `shortID`, or null.
  const PurchaseInfo* FindOffer(std::string_view shortID) const;
  std::vector<PurchaseInfo>& GetSpecialOffers() { return _offers; }
  std::vector<PurchaseInfo>& GetTokenPackages() { return _tokenPackages; }
  std::vector<PurchaseInfo>& GetCashPackages() { return _cashPackages; }

  void ListFields(StoredFields& field) override;

  /// Cash.
  CurrencyResource SoftCurrency{"SoftCurrency"};
  /// Tokens.
  CurrencyResource HardCurrency{"HardCurrency"};

 private:
  std::vector<PurchaseInfo> _offers;
  std::vector<PurchaseInfo> _tokenPackages;
  std::vector<PurchaseInfo> _cashPackages;
};

}  // namespace pitwall
