#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "offers/offer_root_data.h"

namespace pitwall {

/// What the built-in generators know of the player.
struct OfferHistory {
  enum class Prediction { Unknown = -1, None = 0, Maybe = 5, High = 10 };

  int offersConverted = 0;
  int offersConvertedPaid = 0;
  int completedTransactions = 0;
  /// The highest price tier paid, 0 when none.
  int highestPayment = 0;
  Prediction prediction = Prediction::None;
  std::int64_t turn = 0;
  double cash = 0;
  double tokens = 0;

  static OfferHistory FromCareer();
};

/// Builds offer roots from the player's history: a free gift first, starter packs for those who never paid, research
/// deals for cash, and real-money deals one price step above what the player paid before.
struct OfferGenerators {
  /// Cash per car performance point.
  static constexpr double CASH_TO_CAR_RATIO = 33000.0;
  static constexpr double TOKEN_TO_CAR_RATIO = 66.0;
  /// The turns of the "smart-vc" starter-pack window, the end excluded.
  static constexpr std::int64_t offerTurnStarterPackBegin = 12;
  static constexpr std::int64_t offerTurnStarterPackEnd = 36;

  OfferHistory history;
  Random& random;

  /// "smart-vc", in any letter case, or else "smart1".
  OfferRootData Generate(std::string_view generator) const;

  OfferRootData GenRootSmart1() const;
  OfferRootData GenRootSmartVC() const;
  OfferRootData GenFreeIntro(std::string generator) const;
  OfferRootData GenStarterPack(bool playerIsNew, bool paymentPredicted, std::string generator) const;
  OfferRootData GenElCheapo(std::string generator) const;
  OfferRootData GenCarForCurrency(std::string generator) const;
  OfferRootData GenPaidMillionaire(int paymentLevel, std::string generator) const;
  OfferRootData GenPaidCombi(int paymentLevel, std::string generator) const;
  OfferRootData GenPaidCar(int paymentLevel, std::string generator) const;

  /// One step above the level paid: "id10" to "id40".
  static std::string GetTargetPriceIAP(int payLevel);
  static int CashValueFromIAP(std::string_view iapID);
  static int TokenValueFromIAP(std::string_view iapID);

 private:
  /// The five research deals, at a price in cash or, with a tier, for real money.
  void AddResearchOffers(OfferRootData& root, int price, const std::string& tier, double allLow, double allHigh,
                         double focusLow, double focusHigh, int tokensLow, int tokensHigh) const;
};

}  // namespace pitwall
