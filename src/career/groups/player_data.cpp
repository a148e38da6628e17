/*
 * Keeps the career's counters and derives the level, the talent on offer and the advertising state
 * from them. Finalizing a turn counts the race and a possible win; completing the turn that ends a
 * season awards titles and perhaps a level. Purchases feed a separate count, which switches
 * interstitial ads off and settles the payment prediction. Positions come from the season's sorted
 * lists, so the results must still be in place when the hooks run.
 */
#include "career/groups/player_data.h"

#include <algorithm>
#include <iterator>

#include "career/groups/season_data.h"
#include "career/management_data.h"
#include "career/resources/saturating.h"
#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "framework/analytics/event_tracking.h"
#include "framework/settings/zp_settings.h"

namespace pitwall {

PlayerData::PlayerData() : CloudDataGroup("PlayerData"), installDate(DateTime::Local(Slot<Clock>().DeviceNow())) {
  constexpr int kFirstOfferSeconds = 10800;
  RestartDailyTimer();
  RestartOfferTimer(kFirstOfferSeconds);
}

// Level 4 at 10 per level gives 40; level 10 would give 100 and is held at 94.9, which leaves room
// for callers that add a few points on top.
float PlayerData::GetTalentBase(float skillPerLevel) const {
  const float base = static_cast<float>(level) * skillPerLevel;
  return base >= 95 ? 94.9f : base;
}

bool PlayerData::AreAdsEnabled() const {
  return !zpSettings::HasBuildFlag("noInterstitialAds") && completedTransactions <= 0;
}

PlayerData::PaymentPrediction PlayerData::GetPaymentPrediction() const {
  // An actual purchase outranks the backend's prediction.
  if (completedTransactions > 0) return PaymentPrediction::High;
  return paymentPrediction ? PaymentPrediction::Maybe : PaymentPrediction::None;
}

void PlayerData::OnTransaction(const PurchaseInfo& pack) {
  Increase(completedTransactions);
  // A product id without a usable number has tier 0 and so cannot replace the starting value of 0.
  if (const int tier = FindPriceID(pack.iapID.Get()); tier > highestPayment) {
    highestPayment = tier;
    EventTracking::UpdateHighestPayment(tier);
  }
}

// All digits are joined, wherever they stand: "pack5_v2" gives 52, not 5.
int PlayerData::FindPriceID(std::string_view productID) {
  std::string digits;
  std::ranges::copy_if(productID, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
  return ParseNumber<int>(digits).value_or(0);
}

void PlayerData::OnGameSeason() { LogInfo("PLAYER -> NEW SEASON"); }

void PlayerData::OnGameTurnFinalize() {
  Increase(raceCount);
  const std::vector<DriverInfo*> result = ManagementData::Season().GetResultSortedDriverInfo();
  EventTracking::TrackAssestion(!result.empty(), "PlayerData161");
  // With no position for the player the comparison is false, so the race counts but no win does.
  if (PlayerPosition(result) == 1) Increase(racesWonCount);
}

void PlayerData::OnGameTurnCompleted() {
  SeasonData& season = ManagementData::Season();
  // This depends on the turn counter having already moved past the last race; before that, the
  // season still has a next race and nothing is awarded.
  if (!season.IsSeasonCompleted()) return;
  // A missing position becomes 0, which matches no title.
  const int teamPosition = PlayerPosition(season.GetSortedTeamInfo(false)).value_or(0);
  const int driverPosition = PlayerPosition(season.GetSortedDriverInfo()).value_or(0);
  // One title is enough, and winning both still raises the level by just one.
  const bool levelUp = winIsLevelUp && (teamPosition == 1 || driverPosition == 1);

  // Events carry the player's level, so they go out before it rises.
  EventTracking::NotifySeasonComplete(seasonCount, driverPosition, teamPosition);
  // Passes the level about to be reached, while the stored one is still the old.
  if (levelUp) EventTracking::NotifyLevelUp(SaturatingAdd(level.Get(), 1));

  Increase(seasonCount);
  if (teamPosition == 1) Increase(seasonsWonCount);
  if (driverPosition == 1) Increase(seasonsDriverWonCount);
  if (levelUp) Increase(level);
}

void PlayerData::ListFields(StoredFields& field) {
  CloudDataGroup::ListFields(field);
  field("raceCount", raceCount);
  field("seasonCount", seasonCount);
  field("racesWonCount", racesWonCount);
  field("seasonsWonCount", seasonsWonCount);
  field("seasonsDriverWonCount", seasonsDriverWonCount);
  field("level", level);
  field("winIsLevelUp", winIsLevelUp);
  field("teamColor", teamColor);
  field("completedTransactions", completedTransactions);
  field("completedAdRewards", completedAdRewards);
  field("teamName", teamName);
  field("installDate", installDate);
  field("highestPayment", highestPayment);
  field("offersViewed", offersViewed);
  field("offersConverted", offersConverted);
  field("offersConvertedIAP", offersConvertedIAP);
  field("offersConvertedPaid", offersConvertedPaid);
  field("paymentPrediction", paymentPrediction);
  field("churnPrediction", churnPrediction);
  field("timerDailyReward", _timerDailyReward);
  field("timerOffer", _timerOffer);
}

}  // namespace pitwall
