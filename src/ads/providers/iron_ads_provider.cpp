/*
 * Connects the game to the house ad network with one provider for interstitials and one for
 * rewarded videos. Both work on the same network object, but only the interstitial one gives it
 * consent, user id and key and starts it, so the rewarded one depends on that having been done. A
 * show sets the shared ad flag first; the network's events then pause the sound, and closing the
 * ad clears the flag and resumes the sound.
 */
#include "ads/providers/iron_ads_provider.h"

#include "ads/ads.h"
#include "engine/core/time.h"
#include "framework/boot/zp_api.h"
#include "framework/privacy/zp_privacy.h"
#include "framework/settings/settings.h"
#include "services/ads/house_ad_network.h"
#include "services/analytics/attribution_service.h"

namespace pitwall::Zephron {
namespace {

using ZP::Privacy::API::zpPrivacy;

/// The network's name in the attribution events, and what one view is taken to earn.
constexpr std::string_view kNetworkName = "house";
constexpr double kViewPrice = 0.01;

HouseAdNetwork& Network() { return Slot<HouseAdNetwork>(); }

/// A show that failed because another ad is on screen leaves that one's flag alone.
void OnShowFailed(const std::string& /*reason*/) {
  if (!Network().Showing()) Ads::SetAdActive(false);
}

void TrackAdView(std::string_view placement) {
  if (!ZpApi::Settings()->Profile().attributionId.empty())
    Slot<AttributionService>().TrackAdView(placement, kNetworkName, kViewPrice);
}

}  // namespace

// Interstitials

void IronAdsProvider::Init(Settings& sett, bool /*rewardedGroup*/, DoneCallback doneCallback) {
  // Without a key appKey stays empty, so IsAvailable stays false and nothing is connected.
  if (sett.Profile().adNetworkAppKey.empty()) return doneCallback(false);
  appKey = sett.Profile().adNetworkAppKey;

  const auto topic = zpPrivacy::TOPIC_PERSONALADS;
  // While no consent is recorded for the topic, it counts as given; once there is one, its value
  // decides. The network gets the result before it is started.
  consent = zpPrivacy::IsConsentEmpty(topic) || zpPrivacy::CheckConsent(topic);
  Network().SetConsent(consent);
  zpPrivacy::OnConsentChanged().Connect(*this, &IronAdsProvider::OnConsentChanged);

  Network().SetUserId(ZpApi::GetGeneratedUserId());
  Network().Init(appKey);

  HouseAdNetwork::InterstitialEvents& events = Network().interstitial;
  events.ready.Connect(*this, [this] {
    hasAd = true;
    loadingAd = false;
  });
  events.loadFailed.Connect(*this, [this](const std::string&) {
    hasAd = false;
    loadingAd = false;
  });
  events.showSucceeded.Connect(*this, [this] { PauseSound(); });
  events.showFailed.Connect(*this, OnShowFailed);
  events.closed.Connect(*this, [this] {
    Ads::SetAdActive(false);
    ResumeSound();
  });
  doneCallback(true);
}

void IronAdsProvider::OnConsentChanged(std::string_view topic) {
  if (topic != zpPrivacy::TOPIC_PERSONALADS) return;
  const bool now = zpPrivacy::CheckConsent(topic);
  // The network hears only of real changes, which is why the last value given to it is kept.
  if (now == consent) return;
  consent = now;
  Network().SetConsent(consent);
}

// The network is asked directly, so the answer doesn't depend on the hasAd flag the events set.
bool IronAdsProvider::HasAd() const { return Network().IsInterstitialReady(); }

void IronAdsProvider::CacheAd() {
  if (Network().IsInterstitialReady()) return;
  // Before the call: the network may answer within it.
  loadingAd = true;
  Network().LoadInterstitial();
}

void IronAdsProvider::ShowAd() {
  if (!HasAd()) return;
  TrackAdView("Interstitial");
  // The flag goes up before the show because a failure may be reported within the call; set
  // afterwards, it would undo the clearing in OnShowFailed.
  Ads::SetAdActive(true);
  Network().ShowInterstitial();
}

// Rewarded videos

void IronRwdAdsProvider::Init(Settings& sett, bool /*rewardedGroup*/, DoneCallback doneCallback) {
  if (sett.Profile().adNetworkAppKey.empty()) return doneCallback(false);
  appKey = sett.Profile().adNetworkAppKey;

  HouseAdNetwork::RewardedEvents& events = Network().rewardedVideo;
  events.opened.Connect(*this, [this] { PauseSound(); });
  // The amount comes from the network's placement, and it is paid on this event, not on closing,
  // so a video closed without it pays nothing.
  events.rewarded.Connect(*this, [](const HouseAdNetwork::Placement& placement) { Reward(placement.rewardAmount); });
  events.closed.Connect(*this, [this] {
    Ads::SetAdActive(false);
    ResumeSound();
  });
  events.showFailed.Connect(*this, OnShowFailed);
  doneCallback(true);
}

bool IronRwdAdsProvider::HasAd() const { return Network().IsRewardedVideoAvailable(); }

void IronRwdAdsProvider::CacheAd() {
  if (hasAd || loadingAd) return;
  // Stays true until the watch ends, so a repeated call doesn't start a second one.
  loadingAd = true;
  StartRoutine(WatchAvailability());
}

Routine IronRwdAdsProvider::WatchAvailability() {
  // The first look comes before any wait. The time is tested only after a look and a frame's wait:
  // with 0.01 s left and a frame of 0.02 s, the video is still checked once more before the loop
  // ends.
  for (float remaining = kAvailabilityPoll;;) {
    remaining -= Time::Delta();
    if (Network().IsRewardedVideoAvailable()) {
      hasAd = true;
      loadingAd = false;
      co_return;
    }
    co_await EndOfFrame();
    if (remaining <= 0) break;
  }
  // The time ran out without a video; clearing this lets a later CacheAd watch again.
  loadingAd = false;
}

void IronRwdAdsProvider::ShowAd() {
  if (!HasAd()) return;
  TrackAdView("Rewarded");
  Ads::SetAdActive(true);
  Network().ShowRewardedVideo();
}

}  // namespace pitwall::Zephron
