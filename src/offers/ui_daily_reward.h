#pragma once

#include <vector>

#include "engine/core/slots.h"
#include "engine/scene/component.h"

namespace pitwall {

class Button;
class OfferManager;
class Random;
class Text;
class UILootBox;

/// The hub's reward picker: the daily bonus (10 tokens, then a card) and the race reward (a card after each race
/// weekend). One pick is free, each further one costs tokens; a rewarded video can pay for them.
class UIDailyReward : public Component {
 public:
  static constexpr int kDailyTokens = 10;
  static constexpr int kCardCount = 6;
  /// In this many openings of 100, one card is of high value.
  static constexpr int kHighValueChance = 6;

  /// What the hub and the race-completed scene set before the picker opens; kept for the run of the app.
  struct Shared {
    /// A race reward is due.
    bool issueRaceReward = false;
    /// The daily bonus, else the race reward.
    bool dailyMode = true;
    int freePicks = 1;
  };
  static Shared& State() { return Slot<Shared>(); }

  static void Describe(TypeInfo& type);

  Ref<Text> txtTopTitle;
  Ref<Text> txtPickTitle;
  Ref<Text> txtBottomDescription;
  Ref<Text> txtTimer;
  Ref<Button> buttonDone;
  Ref<Object> buttonFreeTokens;
  Ref<Object> rootDailyTokens;
  Ref<Object> rootRewardCards;
  std::vector<Ref<UILootBox>> lootboxes;

  void ClickClaimDaily();
  void ClickVideoForTokens();
  /// Takes the survey for 50 tokens where there is one; there is none, so nothing is paid.
  void ClickSurveyForTokens();
  void ClickDone();
  /// Closed by the hub, either way: the rate dialog may ask now.
  void OnConfirm() { AskForRating(); }
  void OnCancel() { AskForRating(); }
  void OnRewardClaiming();
  void OnRewardClaimed();

  /// The index of the card of high value, or -1.
  static int DrawHighValueCard(Random& random);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void RandomizeRewards();
  /// Draws one card's reward, and gives it to the card if there is one.
  static void RandomizeReward(UILootBox* loot, bool highValue);
  static void AskForRating();

  OfferManager* _offerManager = nullptr;
  int openingReward = 0;
  bool trackedShowVidButton = false;
};

}  // namespace pitwall
