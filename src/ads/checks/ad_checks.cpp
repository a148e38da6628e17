/*
 * Passes the present state of the ads to the check base: each CheckCondition reads it afresh,
 * stores nothing and gives TriggerActivation one yes or no.
 */
#include "ads/checks/ad_checks.h"

#include "ads/ads.h"
#include "framework/boot/zp_api.h"

namespace pitwall::Zephron {

void AdCachedCheck::CheckCondition() {
  const Ads* ads = ZpApi::Ads();
  TriggerActivation(ads && ads->HasAd());
}

void RewardedVideoCachedCheck::CheckCondition() {
  const Ads* ads = ZpApi::Ads();
  TriggerActivation(ads && ads->HasRewardedVideo());
}

// Static state, so this needs no manager and no null test.
void IsAdActiveCheck::CheckCondition() { TriggerActivation(Ads::IsAdActive()); }

void GetMoreGamesCheck::CheckCondition() {
  const Ads* ads = ZpApi::Ads();
  TriggerActivation(ads && ads->HasGetMoreGames());
}

}  // namespace pitwall::Zephron
