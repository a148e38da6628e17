/*
 * Forwards interstitial and scene ad calls to the ad manager, looked up anew for each call so that
 * a missing one is noticed, and keeps the layout ad state itself in a process-wide slot.
 */
#include "ads/zp_ads.h"

#include "ads/ads.h"
#include "engine/core/slots.h"
#include "engine/scene/scenes.h"
#include "framework/boot/zp_api.h"

namespace pitwall::ZP::Ads::API {
namespace {

struct LayoutAds {
  AdState _cornerAdState = AdState::NoAd;
};

Zephron::Ads* Manager() { return Zephron::ZpApi::Ads(); }

}  // namespace

void zpAds::PreloadInterstitial() {
  if (Zephron::Ads* ads = Manager()) ads->CacheAd();
}

void zpAds::ShowInterstitial(bool useCooldown) {
  if (Zephron::Ads* ads = Manager()) ads->ShowAd(useCooldown);
}

AdState zpAds::GetInterstitialState() {
  Zephron::Ads* ads = Manager();
  // Loading is asked first, so it hides an ad that is already there.
  if (ads && ads->IsLoadingAd()) return AdState::Loading;
  return ads && ads->HasAd() ? AdState::AdReady : AdState::NoAd;
}

float zpAds::GetInterstitialCooldown() {
  const Zephron::Ads* ads = Manager();
  return ads ? ads->GetRemainingCooldown() : 0;
}

void zpAds::PreloadSceneAd(AdDisplayMode adDisplay) {
  if (Zephron::Ads* ads = Manager()) ads->PrepareExperienceAd(static_cast<Zephron::PrepareExperienceAdMode>(adDisplay));
}

void zpAds::ShowSceneAd(const std::string& nextScene, bool useCooldown) {
  if (Zephron::Ads* ads = Manager()) return ads->LoadExperienceAdAsync(nextScene, useCooldown);
  // The scene change must happen even without a manager, so it is loaded directly.
  Slot<Scenes>().LoadAsync(nextScene);
}

// The type is ignored: one state serves all.
void zpAds::PreloadLayoutAd(LayoutAdType /*type*/) { Slot<LayoutAds>()._cornerAdState = AdState::Loading; }

AdState zpAds::GetLayoutAdState(LayoutAdType /*type*/) { return Slot<LayoutAds>()._cornerAdState; }

}  // namespace pitwall::ZP::Ads::API
