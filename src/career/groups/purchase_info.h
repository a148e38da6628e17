#pragma once

#include <string>

#include "engine/core/obscured.h"

namespace pitwall {

/// A pack that the app store sells, and what it grants.
struct PurchaseInfo {
  Obscured<int> cash;
  Obscured<int> tokens;
  /// The store's product id.
  Obscured<std::string> iapID;
  Obscured<std::string> title;
  Obscured<std::string> description;
  Obscured<std::string> localPrice;
  double priceInLocalCurrency = 0;
  std::string isoCurrency;

  /// The store's price text.
  std::string GetDisplayPrice() const { return localPrice.Get(); }
};

}  // namespace pitwall
