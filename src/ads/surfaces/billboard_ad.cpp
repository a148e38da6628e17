/*
 * Fills a billboard by asking its providers one at a time, highest price first, until one reports
 * that it has filled the placement. The show mode decides only when loading begins; each way in
 * leads to LoadBillboardRoutine, which does its work once. The outcome goes out through the ready
 * and failed events. WaitBillboardAds counts both as completed and so lets a scene go on when its
 * billboards are settled or its time is up.
 */
#include "ads/surfaces/billboard_ad.h"

#include "ads/surfaces/billboard_ad_provider.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "framework/analytics/analytics.h"
#include "framework/boot/zp_api.h"

namespace pitwall::ZP::Ads::Behaviours {
namespace {

constexpr std::string_view kEditorOnly = "@@editor@@";
constexpr std::string_view kProvidersChild = "Providers";

}  // namespace

void BillboardAd::Describe(TypeInfo& type) {
  type.Field("showMode", &BillboardAd::showMode);
  type.Field("delay", &BillboardAd::delay);
  type.Field("distance", &BillboardAd::distance);
  type.Field("placementTag", &BillboardAd::placementTag);
  type.Field("staticObject", &BillboardAd::staticObject);
  type.Field("allowVideo", &BillboardAd::allowVideo);
  type.Field("allowInteraction", &BillboardAd::allowInteraction);
  type.Field("enableAfterAlign", &BillboardAd::enableAfterAlign);
  type.Field("loadingOverlay", &BillboardAd::loadingOverlay);
  type.Field("adLabelOverlay", &BillboardAd::adLabelOverlay);
  type.Field("OnStart", &BillboardAd::OnStart);
  type.Field("OnLoading", &BillboardAd::OnLoading);
  type.Field("OnAdReady", &BillboardAd::OnAdReady);
  type.Field("OnAdFailed", &BillboardAd::OnAdFailed);
  type.Action("LoadBillboard", &BillboardAd::LoadBillboard);
}

void BillboardAd::OnCreate() {
  for (Object* child : GetObject().Children()) {
    if (child->name == kEditorOnly) child->SetActive(false);
  }
  if (adLabelOverlay) adLabelOverlay->SetActive(false);
}

// The base class must be named, because this class's own StartRoutine, which takes no arguments,
// hides the inherited one.
void BillboardAd::Start() { Component::StartRoutine(StartRoutine()); }

Routine BillboardAd::StartRoutine() {
  OnStart.Invoke();
  switch (showMode) {
    case ShowBillboard::Start:
      co_await LoadBillboardRoutine();
      break;
    case ShowBillboard::Manual:
      break;
    case ShowBillboard::Delay:
      // A delay of zero or less loads without waiting.
      if (delay > 0) co_await Seconds(delay);
      co_await LoadBillboardRoutine();
      break;
    case ShowBillboard::Distance: {
      const Camera* camera = Camera::Main();
      if (!camera) break;
      // With a distance of 50, a camera 80 away keeps the routine waiting, and one at exactly 50
      // lets it load.
      while (glm::distance(GetObject().Position(), camera->GetObject().Position()) > distance) {
        co_await EndOfFrame();
        // The main camera may change or go away between frames, so it is looked up again after
        // each wait. Without one the routine ends and nothing is loaded.
        camera = Camera::Main();
        if (!camera) co_return;
      }
      co_await LoadBillboardRoutine();
      break;
    }
  }
}

void BillboardAd::LoadBillboard() { Component::StartRoutine(LoadBillboardRoutine()); }

Object* BillboardAd::GetRootProviders() const {
  for (Object* child : GetObject().Children()) {
    if (child->name == kProvidersChild) return child;
  }
  return nullptr;
}

// Keeps both lists in falling order of price, with the same index for the same provider. With
// prices 30 and 10 listed, a 20 goes in at index 1, before the 10. An equal price doesn't count as
// lower, so of two providers at 30 the one listed first is tried first.
void BillboardAd::AddToList(BillboardAdProvider& provider, int cpm, std::vector<int>& cpmMap) {
  const auto lower = std::ranges::find_if(cpmMap, [cpm](int listed) { return listed < cpm; });
  const auto at = lower - cpmMap.begin();
  providers.insert(providers.begin() + at, &provider);
  cpmMap.insert(lower, cpm);
}

Routine BillboardAd::LoadBillboardRoutine() {
  if (_loadCalled) co_return;
  // Set before the first wait, so that a call during loading ends at the check above. It is not
  // reset, so a failed billboard isn't tried again.
  _loadCalled = true;
  OnLoading.Invoke();
  if (loadingOverlay) loadingOverlay->SetActive(true);
  if (placementTag.empty()) {
    LogError("Billboard Placement not set");
    OnAdFailed.Invoke();
    co_return;
  }

  // Without its "Providers" the placement has nobody to ask, which is a failure like any other.
  rootProviders = GetRootProviders();
  std::vector<int> cpmMap;
  for (Object* child : rootProviders ? rootProviders->Children() : std::vector<Object*>()) {
    BillboardAdProvider* provider = child->Get<BillboardAdProvider>();
    if (!provider) continue;
    // A price of 0 still takes part, at the end of the order; only a negative one keeps the
    // provider out.
    if (const int cpm = provider->Init(*this); cpm >= 0) AddToList(*provider, cpm, cpmMap);
  }

  // Shared with the providers' callbacks, which may come after this routine has ended.
  struct Outcome {
    bool loading = false;
    bool filled = false;
    std::string provider;
    bool requiresLabel = false;
  };
  const auto outcome = std::make_shared<Outcome>();
  // Goes through a copy, so a change to the member list during the waits below can't upset the
  // loop.
  for (BillboardAdProvider* provider : std::vector(providers)) {
    const std::string name = provider->GetProviderName();
    LogInfo("Loading... {}", name);
    // Must be set before LoadAd, which may call back at once; set afterwards, it would overwrite
    // that answer and the wait would not end.
    outcome->loading = true;
    // The provider is held through a Ref and tested in the callback, since it may be gone when the
    // answer comes. The name was copied beforehand and needs no provider.
    provider->LoadAd([outcome, name, provider = Ref<BillboardAdProvider>(provider)](bool filled) {
      outcome->filled = filled;
      if (filled) {
        outcome->provider = name;
        outcome->requiresLabel = provider && provider->RequiresAdLabel();
      }
      outcome->loading = false;
      LogInfo("... {} Done [{}", name, filled ? "OK]" : "NoAd]");
    });
    while (outcome->loading && !outcome->filled) co_await EndOfFrame();
    // The first fill wins, and the cheaper providers are not asked.
    if (outcome->filled) break;
  }

  if (loadingOverlay) loadingOverlay->SetActive(false);
  // Also reached when no provider took part, as `filled` starts out false.
  if (!outcome->filled) {
    OnAdFailed.Invoke();
    co_return;
  }
  if (adLabelOverlay) adLabelOverlay->SetActive(outcome->requiresLabel);
  OnAdReady.Invoke();
  // Only a filled placement gets this far, so failures are not counted as impressions.
  if (Zephron::Analytics* analytics = Zephron::ZpApi::Analytics())
    analytics->TrackAdImpression(outcome->provider, Zephron::AdImpressionType::Billboard, true);
}

// Waiting for them all

void WaitBillboardAds::Describe(TypeInfo& type) {
  type.Field("timeOut", &WaitBillboardAds::timeOut);
  type.Field("billboards", &WaitBillboardAds::billboards);
  type.Field("OnStart", &WaitBillboardAds::OnStart);
  type.Field("OnReady", &WaitBillboardAds::OnReady);
  type.Action("OnCompleted", &WaitBillboardAds::OnCompleted);
}

void WaitBillboardAds::OnCreate() {
  // The scene is searched once, here; billboards created later are not waited for.
  if (billboards.empty()) {
    for (BillboardAd* billboard : FindAll<BillboardAd>()) billboards.emplace_back(billboard);
  }
  for (const Ref<BillboardAd>& billboard : billboards) {
    if (!billboard) continue;
    billboard->OnAdReady.Connect(*this, [this] { OnCompleted(); });
    billboard->OnAdFailed.Connect(*this, [this] { OnCompleted(); });
  }
}

void WaitBillboardAds::Start() { StartRoutine(Wait()); }

Routine WaitBillboardAds::Wait() {
  float elapsed = 0;
  OnStart.Invoke();
  // With nothing to wait for, the scene may go on at once.
  if (billboards.empty()) {
    TriggerReady();
    co_return;
  }
  // A billboard raises ready or failed at most once, so it adds no more than one here. One that is
  // never told to load, such as a Manual one nobody triggers, adds nothing, and the wait then
  // lasts until timeOut.
  while (readyCount < std::ssize(billboards)) {
    co_await EndOfFrame();
    elapsed += Time::Delta();
    if (elapsed >= timeOut) break;
  }
  // Raised after a timeout as well, so a listener can't take it to mean that the billboards are
  // filled.
  TriggerReady();
}

}  // namespace pitwall::ZP::Ads::Behaviours
