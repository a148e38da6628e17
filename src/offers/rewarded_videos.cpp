/*
 * Passes calls on to the framework's ad manager, fetched anew for each, and sends its rewards out
 * through onReward. Without a manager, caching and showing do nothing.
 */
#include "offers/rewarded_videos.h"

#include "ads/ads.h"
#include "framework/boot/zp_api.h"

namespace pitwall {

bool RewardedVideos::HasRewardedVideo() {
  const Zephron::Ads* ads = Zephron::ZpApi::Ads();
  return ads && ads->HasRewardedVideo();
}

void RewardedVideos::CacheRewardedVideo() {
  if (Zephron::Ads* ads = Zephron::ZpApi::Ads()) ads->CacheRewardedVideo();
}

void RewardedVideos::ShowRewardedVideo() {
  Zephron::Ads* ads = Zephron::ZpApi::Ads();
  if (!ads) return;
  // Listen once, however often a video is shown.
  ads->OnReward.Disconnect(*this);
  ads->OnReward.Connect(*this, [this](int amount) { onReward.Emit(amount); });
  // Shown only after connecting, so that a reward raised during the call still reaches onReward.
  ads->ShowRewardedVideo();
}

bool RewardedVideos::IsAdActive() { return Zephron::Ads::IsAdActive(); }

}  // namespace pitwall
