#pragma once

#include <string>

#include "engine/scene/component.h"
#include "offers/offer_root_data.h"
#include "offers/reward.h"

namespace pitwall {

class Text;

/// One card of the offer screen: what one row of the offer grants. Its first child is the card that the reveal scales.
class UIOfferRow : public Component {
 public:
  /// Pictures of `rootImages`: cash of growing size, then tokens, then a car upgrade.
  static constexpr int kPictureTokens = 7;
  static constexpr int kPictureUpgrade = 8;
  /// Above these, the next larger cash picture.
  static constexpr int kCashSteps[] = {99999, 249999, 499999, 999999, 2499999, 9999999};

  static void Describe(TypeInfo& type);

  Ref<Object> rootClosed;
  Ref<Object> rootImages;
  Ref<Text> txtDescription;
  Ref<Text> txtCarPart;
  Ref<Text> txtAmount;

  void AttachContent(const OfferRootData::OfferContent& content);
  void ReleaseContent();
  bool HasContent() const { return _hasContent; }
  const OfferRootData::OfferContent& GetOffer() const { return _offerContent; }
  const Reward& GetReward() const { return _reward; }
  /// Grants the row once; later calls do nothing. The reveal only shows it, with its sound.
  void IssueReward();
  /// The wallet has delivered the row with a purchase from the store.
  void MarkGranted() { _granted = true; }
  bool IsGranted() const { return _granted; }

  void UpdateData();
  void UpdateUI();

  /// The rise of a car value after its cap: a third above 80, and never past 100.
  static float CappedUpgrade(float current, float value);
  static int CashPicture(int cash);

 private:
  OfferRootData::OfferContent _offerContent;
  bool _hasContent = false;
  bool _granted = false;
  Reward _reward;
  std::string carPartReward;
};

}  // namespace pitwall
