/*
 * Forwards scene and interface actions to the ad manager. Each method looks the manager up again
 * through ReadyAds and drops the call when it gets null, so nothing is queued or retried. Start
 * runs one chosen action through the same methods, which means that an action at start is lost if
 * the framework is not up by then.
 */
#include "ads/easy_ad.h"

#include "ads/ads.h"
#include "ads/vr_state.h"
#include "engine/scene/describe.h"

namespace pitwall::Zephron {
namespace {

/// Null until the framework is up.
Ads* ReadyAds() { return ZpApi::IsInitDone() ? ZpApi::Ads() : nullptr; }

}  // namespace

void EasyAd::Describe(TypeInfo& type) {
  type.Field("actionAtStart", &EasyAd::actionAtStart);
  type.Action("CacheAd", &EasyAd::CacheAd);
  type.Action("CacheRewardedVideo", &EasyAd::CacheRewardedVideo);
  type.Action("ShowAd", &EasyAd::ShowAd);
  type.Action("ShowRewardedVideo", &EasyAd::ShowRewardedVideo);
  type.Action("ShowGetMoreGames", &EasyAd::ShowGetMoreGames);
  type.Action("CacheVRAd", &EasyAd::CacheVRAd);
  type.Action("ShowVRAd", &EasyAd::ShowVRAd);
}

// Inside this function the using enum makes CacheAd, CacheRewardedVideo and ShowAd name
// enumerators, which hide the methods; those three calls therefore need this->. ShowRewardedVideo
// has no enumerator of the same name and does without.
void EasyAd::Start() {
  using enum AdAction;
  switch (actionAtStart) {
    case CacheAd:
      return this->CacheAd();
    case CacheRewardedVideo:
      return this->CacheRewardedVideo();
    case ShowAd:
      return this->ShowAd();
    case ShowRewardedVideoAd:
      return ShowRewardedVideo();
    case ShowMoreGames:
      return ShowGetMoreGames();
    case None:
      return;
  }
}

void EasyAd::CacheAd() {
  if (Ads* ads = ReadyAds()) ads->CacheAd();
}

void EasyAd::CacheRewardedVideo() {
  if (Ads* ads = ReadyAds()) ads->CacheRewardedVideo();
}

void EasyAd::ShowAd() {
  if (Ads* ads = ReadyAds()) ads->ShowAd(true);
}

void EasyAd::ShowRewardedVideo() {
  if (Ads* ads = ReadyAds()) ads->ShowRewardedVideo();
}

void EasyAd::ShowGetMoreGames() {
  if (Ads* ads = ReadyAds()) ads->ShowGetMoreGames();
}

void EasyAd::CacheVRAd() {
  if (Ads* ads = ReadyAds()) ads->CacheVRAd();
}

void EasyAd::ShowVRAd() {
  Ads* ads = ReadyAds();
  if (!ads) return;
  if (IsVROn()) return ads->ShowVRAd(true);
  if (ads->HasVRAdMonoscopicSupport()) ads->ShowVRAdMonoscopic(true);
}

}  // namespace pitwall::Zephron
