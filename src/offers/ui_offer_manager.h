#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "offers/offer_root_data.h"

namespace pitwall {

class Image;
class OfferManager;
class Text;
class UIOfferRow;

/// The hub's view of the held targeted offer: one card per row, a buy or claim button, a cancel button and, where
/// there is one, a rewarded video. Once paid for, every row is granted exactly once, the offer completes and the
/// career is saved, before the reveal shows the cards one by one.
class UIOfferManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// The template card; the others are copies beside it, in a strip that holds an offer's rows without scrolling.
  Ref<UIOfferRow> row;
  Ref<Object> rootButtons;
  Ref<Text> txtTitle;
  Ref<Text> txtSubtitle;
  Ref<Text> txtPrice;
  Ref<Text> txtBuy;
  Ref<Image> imgTokens;
  Ref<Object> buttonFreeTokens;
  Ref<Object> buttonFreeCash;

  void ClickPurchase();
  void ClickCancel();
  void ClickVideoForTokens();
  void ClickVideoForCash();

  /// Seconds of the reveal of one card.
  static constexpr float kBeforeCard = 0.5f;
  static constexpr float kUncover = 0.6f;
  static constexpr float kGrantedScale = 1.05f;
  static constexpr float kAfterGrant = 0.7f;
  static constexpr float kAfterWhoosh = 0.2f;
  /// Of the scale, per second.
  static constexpr float kShrinkRate = 3;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void FillUI();
  void PopulateOffers();
  void ClearList();
  std::vector<UIOfferRow*> Rows() const;
  void ProcessPayment();
  void OnPaymentDone(bool succeeded);
  /// Lets go of the offer once it is paid for and granted.
  void FinishPaidOffer();
  Routine ProcessPurchase();
  /// Waits for the payment, then grants the rows one by one and closes the view; back to the buttons when it failed.
  Routine RevealOncePaid();
  Routine ProcessItem(UIOfferRow* item);

  OfferManager* _offerManager = nullptr;
  std::optional<OfferRootData::Offer> offer;
  bool paymentProcessing = false;
  bool paymentSucceeded = false;
};

}  // namespace pitwall
