#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "offers/reward.h"

namespace pitwall {

class Random;
class Text;
class UIDailyReward;

/// One card of the reward picker. It hides a reward until it is picked; it then turns over (its child animation
/// "reward-left" or "reward-right", by the side of the picker it sits on) and grants the reward when the turn ends.
class UILootBox : public Component {
 public:
  /// Tokens per pick after the free ones.
  static constexpr int TOKEN_PRICE = 10;
  /// Pictures of `rootImages`.
  enum Picture { kCash, kCashMore, kCashMost, kTokens, kUpgrade };
  static constexpr int kCashMoreAbove = 99999;
  static constexpr int kCashMostAbove = 262499;

  /// One card's draw, before the cap of the car value.
  struct Draw {
    int cash = 0;
    int tokens = 0;
    /// 0 to 5 in the order of the car's values; -1 for none.
    int carPart = -1;
    float carPartValue = 0;
  };

  static void Describe(TypeInfo& type);

  Ref<Object> rootPrice;
  Ref<Object> rootOpened;
  Ref<Object> rootImages;
  Ref<Text> txtDescription;
  Ref<Text> txtCarPart;
  Ref<Text> txtAmount;

  void SetRewardTokens(int tokens);
  void SetRewardCash(int cash);
  void SetRewardBlueprint(int carPartNum, float val);
  void ApplyRewardToUI();
  void ClickBox();
  void OnAnimOuter();
  void OnAnimComplete();
  /// Grants a picked card that has not paid out yet.
  void IssueReward();

  bool IsConsumed() const { return consumed; }
  bool IsGranted() const { return _granted; }
  const Reward& GetReward() const { return _reward; }

  static Draw DrawReward(Random& random, bool highValue);
  /// The rise of a car value from `current` by a card of `value`: a third of it above 90, and none at all (the card
  /// pays tokens instead) where even that would pass 99.
  static std::optional<float> CappedPart(float current, float value);

 private:
  void OnCreate() override;
  void Update() override;

  UIDailyReward* _rewardManager = nullptr;
  Reward _reward;
  int carPartReward = -1;
  bool consumed = false;
  bool _granted = false;
};

}  // namespace pitwall
