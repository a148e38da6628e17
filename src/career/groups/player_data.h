#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "career/cloud/cloud_data_group.h"
#include "career/groups/game_logic.h"
#include "career/groups/purchase_info.h"
#include "career/resources/secure_timer.h"

namespace pitwall {

/// The player's profile: the career's counters, the level, the team's name, and what steers ads and offers.
class PlayerData final : public CloudDataGroup, public IGameLogic {
 public:
  enum class PaymentPrediction { Unknown = -1, None = 0, Maybe = 5, High = 10 };

  static constexpr int DAILY_TIME = 86400;
  static constexpr const char* kDefaultTeamName = "Team Player Racing";

  PlayerData();

  /// The skill around which the people lie who would join a team of this level.
  float GetTalentBase(float skillPerLevel) const;

  bool AreAdsEnabled() const;
  PaymentPrediction GetPaymentPrediction() const;
  /// After a pack has been paid for and granted.
  void OnTransaction(const PurchaseInfo& pack);
  /// The price tier: the digits of a product id as one number, or 0.
  static int FindPriceID(std::string_view productID);

  SecureTimer& GetDailyRewardTimer() { return _timerDailyReward; }
  void RestartDailyTimer() { _timerDailyReward.StartTimer(DAILY_TIME); }
  SecureTimer& GetOfferTimer() { return _timerOffer; }
  /// Waits a day unless `seconds` is above 0.
  void RestartOfferTimer(int seconds) { _timerOffer.StartTimer(seconds > 0 ? seconds : DAILY_TIME); }

  void OnGameSeason() override;
  void OnGameTurnFinalize() override;
  void OnGameTurnCompleted() override;
  void ListFields(StoredFields& field) override;

  Obscured<std::int64_t> raceCount;
  Obscured<std::int64_t> seasonCount;
  Obscured<std::int64_t> racesWonCount;
  /// Team titles.
  Obscured<std::int64_t> seasonsWonCount;
  Obscured<std::int64_t> seasonsDriverWonCount;
  /// Scales prices and wages, and opens championships.
  Obscured<std::int64_t> level = 1;
  /// Whether a title in the running season raises the level.
  Obscured<bool> winIsLevelUp;
  /// The team's car style.
  Obscured<int> teamColor = 1;
  Obscured<int> completedTransactions;
  Obscured<int> completedAdRewards;
  std::string teamName = kDefaultTeamName;
  DateTime installDate;
  /// The highest price tier paid.
  int highestPayment = 0;
  int offersViewed = 0;
  int offersConverted = 0;
  int offersConvertedIAP = 0;
  int offersConvertedPaid = 0;
  // The two predictions are only ever set on the backend.
  bool paymentPrediction = false;
  bool churnPrediction = false;

 private:
  SecureTimer _timerDailyReward{"Player.DailyReward"};
  SecureTimer _timerOffer{"Player.Offer"};
};

}  // namespace pitwall
