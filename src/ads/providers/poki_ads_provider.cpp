/*
 * Ends an ad break by resuming the sound and clearing the ad flag; the rewarded kind then pays a
 * fixed amount.
 */
#include "ads/providers/poki_ads_provider.h"

#include "ads/ads.h"

namespace pitwall::Zephron {

void PokiAdsProvider::onCommercialBreakComplete(bool /*withReward*/) {
  ResumeSound();
  Ads::SetAdActive(false);
}

void PokiRewardedAdsProvider::onCommercialBreakComplete(bool withReward) {
  PokiAdsProvider::onCommercialBreakComplete(withReward);
  if (withReward) Reward(kBreakReward);
}

}  // namespace pitwall::Zephron
