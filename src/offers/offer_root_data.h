#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace pitwall {

class Random;

/// A group of alternative targeted offers, made by a generator or read from a backend entity. One of them is shown.
struct OfferRootData {
  enum class PaymentMethod { Free = 0, Cash = 1, Tokens = 2, IAP = 3 };
  enum class ContentType { CarUpgrade = 0, Tokens = 1, Cash = 2 };

  /// One car value raised by an upgrade row, in performance points of 100.
  struct OfferContentSkill {
    /// "TopSpeed", "Grip", "Breaking", "Acceleration", "Tireendurance" or "Reliability", in any letter case.
    std::string resourceID;
    float amountLow = 0;
    /// Included.
    float amountHigh = 0;
    bool visible = true;
    /// Rolled; not in JSON.
    float amount = 0;
  };

  /// One row that the offer grants.
  struct OfferContent {
    ContentType contentType = ContentType::CarUpgrade;
    /// Of an upgrade; the screen shows and grants the first.
    std::vector<OfferContentSkill> skills;
    int amountLow = 0;
    /// Excluded when above `amountLow`.
    int amountHigh = 0;
    /// A hidden row is shown covered until it is granted.
    bool visible = true;
    /// Rolled; not in JSON.
    int amount = 0;

    OfferContentSkill& AddSkill(std::string resID, float aLow, float aHigh, bool visible, Random& random);
  };

  struct Offer {
    std::string offerID;
    /// Who presents it; for analytics.
    std::string character;
    /// Shown as they are: generators store them translated.
    std::string offerTitle;
    std::string offerSubtitle;
    PaymentMethod paymentMethod = PaymentMethod::Free;
    /// In cash or tokens.
    int paymentPrice = 0;
    /// For real money: the price tier "id5" to "id40"; once prepared, the special offer's id "offer_" + tier.
    std::string iapPrice;
    bool allowRewardedAds = false;
    std::vector<OfferContent> offerContent;
    /// The root's id, set when the offer is prepared; not in JSON.
    std::string groupID;
    std::string generator;
    std::string displayPrice;

    OfferContent& AddContent(ContentType type, int aLow, int aHigh, bool visible);
  };

  std::string offersID;
  std::string generator;
  std::vector<Offer> offers;

  Offer& AddOffer(std::string id, std::string charID, std::string title, std::string subTitle, PaymentMethod pm,
                  int price, bool allowRewards);
  Offer& AddOfferIAP(std::string id, std::string charID, std::string title, std::string subTitle,
                     std::string iapPriceID);

  /// Empties the offers, then fills this root from the text. An unknown payment method or content type, or a
  /// negative price or amount, refuses the whole text; the offers are then left empty.
  Result<> JsonImport(std::string_view json);
  std::string JsonExport() const;
};

}  // namespace pitwall
