/*
 * Forwards the offers' video calls to the framework's ad manager, asking for it anew on each call
 * because it may not be there yet.
 */
#include "offers/ad_manager_videos.h"

#include "ads/ads.h"
#include "framework/boot/zp_api.h"

namespace pitwall {

bool AdManagerVideos::HasRewardedVideo() {
  const Zephron::Ads* ads = Zephron::ZpApi::Ads();
  return ads && ads->HasRewardedVideo();
}

void AdManagerVideos::CacheRewardedVideo() {
  if (Zephron::Ads* ads = Zephron::ZpApi::Ads()) ads->CacheRewardedVideo();
}

void AdManagerVideos::ShowRewardedVideo() {
  Zephron::Ads* ads = Zephron::ZpApi::Ads();
  if (!ads) return;
  // Drops the connection of an earlier show first, so that one reward is not passed on twice.
  ads->OnReward.Disconnect(*this);
  ads->OnReward.Connect(*this, [this](int amount) { onReward.Emit(amount); });
  ads->ShowRewardedVideo();
}

bool AdManagerVideos::IsAdActive() { return Zephron::Ads::IsAdActive(); }

}  // namespace pitwall
