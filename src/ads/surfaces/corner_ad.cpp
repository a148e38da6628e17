/*
 * Loads, shows and closes the corner ad, deciding each step by the state that zpAds reports at
 * that moment. A load or a show that finds the ad still loading continues in a routine that looks
 * again every frame. The triggers tell the scene how far it has got.
 */
#include "ads/surfaces/corner_ad.h"

#include "ads/zp_ads.h"
#include "engine/scene/describe.h"

namespace pitwall::ZP::Ads::Behaviours {
namespace {

using API::AdState;
using API::LayoutAdType;
using API::zpAds;

AdState State() { return zpAds::GetLayoutAdState(LayoutAdType::CornerAd); }

}  // namespace

void CornerAd::Describe(TypeInfo& type) {
  type.Field("loadOnStart", &CornerAd::loadOnStart);
  type.Field("showOnStart", &CornerAd::showOnStart);
  type.Field("closeOnDestroy", &CornerAd::closeOnDestroy);
  type.Field("OnLoad", &CornerAd::OnLoad);
  type.Field("OnLoadComplete", &CornerAd::OnLoadComplete);
  type.Field("OnShow", &CornerAd::OnShow);
  type.Field("OnFail", &CornerAd::OnFail);
  type.Action("ShowAd", &CornerAd::ShowAd);
  type.Action("CloseAd", &CornerAd::CloseAd);
}

void CornerAd::Start() {
  // An ad that was ready beforehand is still reported as loaded, and may then be shown below.
  if (loadOnStart && State() == AdState::AdReady) TriggerLoadComplete();
  // Returns here because Load already takes care of showing; going on to ShowAd as well could show
  // the ad twice.
  if (loadOnStart && State() == AdState::NoAd) return Load(showOnStart);
  if (showOnStart) ShowAd();
}

void CornerAd::Load(bool showWhenLoaded) {
  TriggerLoad();
  // Comes before the wait, since WaitForLoad takes any state other than Loading as the end of the
  // load.
  zpAds::PreloadLayoutAd(LayoutAdType::CornerAd);
  StartRoutine(WaitForLoad(showWhenLoaded));
}

void CornerAd::Show() {
  TriggerShow();
  zpAds::ShowLayoutAd(LayoutAdType::CornerAd);
}

void CornerAd::ShowAd() {
  switch (State()) {
    case AdState::NoAd:
      return Load(true);
    case AdState::Loading:
      // A load is already under way, so this only waits for it and doesn't ask for another.
      StartRoutine(WaitForShow());
      return;
    case AdState::AdReady:
      return Show();
    default:
      return TriggerFail();
  }
}

Routine CornerAd::WaitForLoad(bool showWhenLoaded) {
  while (State() == AdState::Loading) co_await EndOfFrame();
  if (State() != AdState::AdReady) {
    TriggerFail();
    co_return;
  }
  TriggerLoadComplete();
  if (showWhenLoaded) Show();
}

// Reports only the show or the failure; completion of the load is left to the routine that began
// it.
Routine CornerAd::WaitForShow() {
  while (State() == AdState::Loading) co_await EndOfFrame();
  State() == AdState::AdReady ? Show() : TriggerFail();
}

void CornerAd::CloseAd() { zpAds::CloseLayoutAd(LayoutAdType::CornerAd); }

void CornerAd::OnDestroy() {
  if (closeOnDestroy) CloseAd();
}

}  // namespace pitwall::ZP::Ads::Behaviours
