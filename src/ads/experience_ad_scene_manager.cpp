/*
 * Runs the stop between two scenes. LoadAd stores the name of the next scene and loads the ad
 * scene, whose Start either goes straight on or runs ShowAdSequence, which loads the next scene
 * once the ad is gone. PrepareAd is separate and fills the cache beforehand, since Start shows
 * only what is already there.
 */
#include "ads/experience_ad_scene_manager.h"

#include "ads/vr_state.h"
#include "engine/core/slots.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "framework/analytics/analytics.h"
#include "framework/settings/settings.h"

namespace pitwall::Zephron::Internal {
namespace {

// Kept in a slot and not in the component, because LoadAd writes it before the component of the ad
// scene exists.
struct SceneAdState {
  std::string sceneAfterAd;
  bool _preparingVR = false;
};

SceneAdState& State() { return Slot<SceneAdState>(); }

}  // namespace

void ExperienceAdSceneManager::Describe(TypeInfo& type) {
  type.Field("backgroundSphere", &ExperienceAdSceneManager::backgroundSphere);
  type.Field("fadeImage", &ExperienceAdSceneManager::fadeImage);
}

const std::string& ExperienceAdSceneManager::SceneAfterAd() { return State().sceneAfterAd; }

void ExperienceAdSceneManager::LoadAd(const std::string& theSceneAfterAd, bool loadAsync) {
  State().sceneAfterAd = theSceneAfterAd;
  const std::string scene(kScene);
  loadAsync ? Slot<Scenes>().LoadAsync(scene) : Slot<Scenes>().Load(scene);
}

void ExperienceAdSceneManager::PrepareAd(PrepareExperienceAdMode prepareFor) {
  using enum PrepareExperienceAdMode;
  // Current follows the display of the moment, while Normal and VR ignore it: VR takes the routine
  // below even on a flat display.
  if (prepareFor == Normal || (prepareFor == Current && !IsVROn())) {
    if (Ads* ads = ZpApi::Ads()) ads->CacheAd();
    return;
  }
  // The framework object outlives the scene, and so does the routine.
  if (State()._preparingVR) return;
  if (ZpApi* boot = ZpApi::Instance()) boot->StartRoutine(PrepareVRAd());
}

Routine ExperienceAdSceneManager::PrepareVRAd() {
  State()._preparingVR = true;
  if (Ads* ads = ZpApi::Ads(); ads && !ads->HasVRAd()) {
    ads->CacheVRAd();
    // The flag stays up until the frame ends, so further requests in the same frame start no
    // second routine.
    co_await EndOfFrame();
  }
  State()._preparingVR = false;
}

void ExperienceAdSceneManager::Start() {
  if (fadeImage) fadeImage->SetColor(ZpApi::Settings()->Profile().fadeColor);
  // The time scale is global, so one changed by the scene before, such as a pause at 0, would
  // carry over into this one.
  Time::SetScale(1);

  Ads* ads = ZpApi::Ads();
  if (IsVROn() || !ads || !ads->HasAd()) {
    Slot<Scenes>().Load(State().sceneAfterAd);
    return;
  }
  ZpApi::Analytics()->TrackAdImpression("interstitial", AdImpressionType::Experience, true);
  StartRoutine(ShowAdSequence());
}

Routine ExperienceAdSceneManager::ShowAdSequence() {
  if (backgroundSphere) backgroundSphere->Destroy();
  co_await EndOfFrame();
  if (Ads* ads = ZpApi::Ads()) ads->ShowAd(false);
  // Gives the provider a frame to raise the active flag. If it is still down after that, the loop
  // below ends at once and the next scene loads, so an ad that fails to open does not hold the
  // player here.
  co_await EndOfFrame();
  while (Ads::IsAdActive()) co_await EndOfFrame();
  Slot<Scenes>().Load(State().sceneAfterAd);
}

}  // namespace pitwall::Zephron::Internal
