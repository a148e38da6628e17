/*
 * Chooses among ad providers and decides when an ad may be loaded or shown. SystemInit comes
 * first: it takes the build profile and fills one provider list each for interstitials, rewarded
 * videos and VR. Loading runs as a routine that tries a list's providers in order until one has an
 * ad, and showing takes the first available provider that has one. Interstitial, rewarded and VR
 * ads share one show path and one time of the last ad, from which the cooldown is worked out,
 * while each kind throttles its loading separately.
 */
#include "ads/ads.h"

#include <algorithm>

#include "ads/ad_provider_base.h"
#include "ads/experience_ad_scene_manager.h"
#include "ads/promo/cross_promo_data.h"
#include "ads/providers/iron_ads_provider.h"
#include "ads/providers/poki_ads_provider.h"
#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/net/url_opener.h"
#include "engine/scene/describe.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "framework/analytics/analytics.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"

namespace pitwall::Zephron {
namespace {

// Kept in a slot rather than in Ads, so the static accessors work without an instance.
struct AdActivity {
  bool isAdInterstitialActive = false;
};

void TrackImpression(const AdProviderBase& provider, int impressionType) {
  if (Analytics* analytics = ZpApi::Analytics())
    analytics->TrackAdImpression(provider.GetName(), static_cast<AdImpressionType>(impressionType), true);
}

}  // namespace

void Ads::Describe(TypeInfo& type) {
  type.Action("SystemInit", &Ads::SystemInit);
  type.Action("CacheAdStartUp", &Ads::CacheAdStartUp);
}

bool Ads::IsAdActive() { return Slot<AdActivity>().isAdInterstitialActive; }

void Ads::SetAdActive(bool active) { Slot<AdActivity>().isAdInterstitialActive = active; }

float Ads::Now() { return static_cast<float>(Time::RealNow()); }

// Start-up

void Ads::SystemInit(Object& settings) {
  // Without settings `_bp` is not set here, which is why each later use of the profile tests it
  // first.
  if (const Settings* service = settings.Get<Settings>()) _bp = service->BuildProfile();
  InitIntegrations(settings);
}

template <class Provider>
Provider& Ads::AddProvider() {
  // Created without a name, because the name comes from the provider, which exists only once it
  // has been added.
  Provider& provider = Object::Create("", &GetObject()).Add<Provider>();
  provider.GetObject().name = "[" + provider.GetName() + "]";
  return provider;
}

void Ads::InitIntegrations(Object& settings) {
  // The VR list stays empty here, so the VR queries answer false and its done count of 0 already
  // matches its size.
  adProvidersVR.clear();
  adProviders = {&AddProvider<IronAdsProvider>(), &AddProvider<PokiAdsProvider>()};
  // The profile's priority orders interstitials only; rewarded videos keep the order below.
  if (_bp && !_bp->adsPriority.empty()) OrderProviders(_bp->adsPriority, adProviders);
  adProvidersRwdVideo = {&AddProvider<IronRwdAdsProvider>(), &AddProvider<PokiRewardedAdsProvider>()};

  Settings* sett = settings.Get<Settings>();
  // `doneCount` points to the member that counts for this list, so one lambda serves all three.
  const auto init = [&](Providers& list, bool rewardedGroup, int Ads::* doneCount) {
    for (AdProviderBase* provider : list) {
      // Without settings a provider cannot start, which counts as a start that failed.
      if (!sett) ++(this->*doneCount);
      // The callback ignores its flag: a provider that failed to start is also done, and must not
      // hold up AreAdsInitialized.
      if (sett) provider->Init(*sett, rewardedGroup, Bind([this, doneCount](bool) { ++(this->*doneCount); }));
    }
  };
  init(adProvidersVR, false, &Ads::doneCountVR);
  init(adProviders, false, &Ads::doneCountInt);
  init(adProvidersRwdVideo, true, &Ads::doneCountRwd);
}

// Moves each named provider to its place by swapping. With providers a, b, c and the priority
// "c;a", the first step gives c, b, a and the second c, a, b. A name that matches no provider
// leaves its place as it is, and names beyond the list's length are ignored.
void Ads::OrderProviders(std::string_view priority, Providers& providers) {
  const std::vector<std::string_view> names = Split(priority, ';');
  for (std::size_t i = 0; i < names.size() && i < providers.size(); ++i) {
    if (names[i] == providers[i]->GetName()) continue;
    const std::string wanted = ToLower(names[i]);
    const auto found = std::ranges::find_if(providers, [&](const auto* p) { return p->GetName() == wanted; });
    if (found != providers.end()) std::iter_swap(providers.begin() + static_cast<std::ptrdiff_t>(i), found);
  }
}

bool Ads::AreAdsInitialized() {
  LogInfo("{};{};{}", doneCountVR, doneCountInt, doneCountRwd);
  // Compares for equality, so it relies on each provider reporting exactly once.
  return doneCountVR == std::ssize(adProvidersVR) && doneCountInt == std::ssize(adProviders) &&
         doneCountRwd == std::ssize(adProvidersRwdVideo);
}

void Ads::InitCrossPromos() {
  Internal::CrossPromoData::InitCrossPromos([](int) {});
}

// The house network runs on the game's frames, which stop while the app is in the background: it has nothing to pause.
void Ads::NotifyAppPaused(bool /*paused*/) {}

// Loads from only those providers that are available and allow use for the start ad. It goes past
// the throttle and leaves the time of the last cache call alone, but does nothing if one of them
// already has or is loading an ad.
void Ads::CacheAdStartUp() {
  Providers forStart;
  std::ranges::copy_if(adProviders, std::back_inserter(forStart),
                       [](const AdProviderBase* p) { return p->IsAvailable() && p->UseForStartAd(); });
  const bool busy = std::ranges::any_of(forStart, [](const auto* p) { return p->HasAd() || p->IsLoadingAd(); });
  if (!busy) StartRoutine(Waterfall(std::move(forStart)));
}

// The waterfall

AdProviderBase* Ads::FirstWithAd(const Providers& providers) {
  const auto found = std::ranges::find_if(providers, [](const auto* p) { return p->IsAvailable() && p->HasAd(); });
  return found == providers.end() ? nullptr : *found;
}

bool Ads::AnyLoading(const Providers& providers) {
  return std::ranges::any_of(providers, [](const auto* p) { return p->IsAvailable() && p->IsLoadingAd(); });
}

void Ads::CacheThrottled(const Providers& providers, float& lastCall) {
  // A `lastCall` of 0 means that no load has been started yet, so the first call is never held
  // back.
  if (lastCall > 0 && Now() < lastCall + CACHE_CALL_COOLDOWN) return;
  if (FirstWithAd(providers) || AnyLoading(providers)) return;
  // Stamped only when a load really starts; calls turned away above do not lengthen the wait.
  lastCall = Now();
  StartRoutine(Waterfall(providers));
}

// Takes the list by value because the routine goes on after its caller has returned, and a
// reference could dangle by then.
Routine Ads::Waterfall(Providers providers) {
  for (AdProviderBase* provider : providers) {
    if (!provider->IsAvailable()) continue;
    // CacheAd must have set the loading state by the time it returns. Otherwise the wait below
    // ends at once and the next provider is tried.
    provider->CacheAd();
    while (provider->IsLoadingAd()) co_await Seconds(kWaterfallPoll);
    // Stops at the first ad, so providers further down are asked only when those before them came
    // up empty.
    if (provider->HasAd()) co_return;
  }
}

// Interstitials

bool Ads::HasAd() const { return FirstWithAd(adProviders) != nullptr; }

bool Ads::IsLoadingAd() { return AnyLoading(adProviders); }

void Ads::CacheAd() { CacheThrottled(adProviders, last_cache_call_interstitial); }

std::string Ads::GetCachedAdProvider() const {
  const AdProviderBase* provider = FirstWithAd(adProviders);
  return provider ? provider->GetName() : "";
}

// Does nothing but return when there is no ad or the cooldown still runs; the caller is not told.
void Ads::ShowAd(bool useCooldown) {
  AdProviderBase* provider = FirstWithAd(adProviders);
  if (!provider) return;
  if (useCooldown && GetRemainingCooldown() > 0) return LogInfo("[zephron] wait ad cooldown");
  Show(*provider, static_cast<int>(AdImpressionType::Interstitial), true);
}

void Ads::Show(AdProviderBase& provider, int impressionType, bool givesCooldown, bool monoscopic) {
  TrackImpression(provider, impressionType);
  // The monoscopic variant is no method of the base class, so it is sent by name to the provider's
  // object.
  monoscopic ? provider.GetObject().SendRequiredMessage("ShowAdMonoscopic") : provider.ShowAd();
  // The cooldown counts from the request to show, not from the end of the ad.
  if (givesCooldown) lastAdTime = Now();
}

// The cooldown

float Ads::GetRemainingCooldown() const {
  // The wait after start-up comes first, whether or not an ad was shown. With a start cooldown of
  // 60 and an ad cooldown of 120, time 45 leaves 15. If an ad was shown at 70, time 100 leaves 120
  // - 30 = 90, and from time 190 on the result is 0.
  const float start = (_bp ? _bp->adStartCooldownTime : 0) - Now();
  if (start > 0) return start;
  // 0 stands for no ad so far, so nothing is left to wait for.
  if (lastAdTime <= 0) return 0;
  return std::max(0.0f, (_bp ? _bp->adCooldownTime : 0) - (Now() - lastAdTime));
}

// Starts the cooldown as if an ad had just been shown.
void Ads::IssueAdCooldown() { lastAdTime = Now(); }

// Rewarded videos

bool Ads::HasRewardedVideo() const { return FirstWithAd(adProvidersRwdVideo) != nullptr; }

bool Ads::IsLoadingRewardedVideo() const { return AnyLoading(adProvidersRwdVideo); }

void Ads::CacheRewardedVideo() { CacheThrottled(adProvidersRwdVideo, last_cache_call_rwd); }

void Ads::ShowRewardedVideo() {
  AdProviderBase* provider = FirstWithAd(adProvidersRwdVideo);
  if (!provider) return;
  // Rewarded videos never wait for the cooldown, but start one if the profile says so.
  Show(*provider, static_cast<int>(AdImpressionType::RewardedVideo), _bp && _bp->rewardedGivesCooldown);
}

void Ads::RewardUser(int amount) {
  if (Analytics* analytics = ZpApi::Analytics()) analytics->TrackAdReward(amount);
  // The reward is tracked above even when nobody listens for it.
  if (OnReward.HasListeners()) OnReward.Emit(amount);
}

// VR ads

bool Ads::HasVRAd() const { return FirstWithAd(adProvidersVR) != nullptr; }

bool Ads::IsLoadingVRAd() const { return AnyLoading(adProvidersVR); }

void Ads::CacheVRAd() { CacheThrottled(adProvidersVR, last_cache_call_vr); }

void Ads::ShowVRAd(bool useCooldown) {
  AdProviderBase* provider = FirstWithAd(adProvidersVR);
  if (!provider) return;
  // VR ads wait only if both the caller and the profile ask for it; without a profile there is no
  // wait.
  if (useCooldown && _bp && _bp->vrUseCooldown && GetRemainingCooldown() > 0)
    return LogInfo("[zephron] wait ad cooldown");
  Show(*provider, static_cast<int>(AdImpressionType::VRAd), _bp && _bp->vrGivesCooldown);
}

bool Ads::HasVRAdMonoscopicSupport() const {
  return std::ranges::any_of(adProvidersVR, [](AdProviderBase* p) {
    return p->IsAvailable() && p->HasAd() && p->SupportsEx(ADSUPPORTEX::VRMonoscopic);
  });
}

void Ads::ShowVRAdMonoscopic(bool useCooldown) {
  if (!HasVRAdMonoscopicSupport()) return;
  AdProviderBase* provider = FirstWithAd(adProvidersVR);
  if (useCooldown && _bp && _bp->vrUseCooldown && GetRemainingCooldown() > 0)
    return LogInfo("[zephron] wait ad cooldown");
  Show(*provider, static_cast<int>(AdImpressionType::VRAd), _bp && _bp->vrGivesCooldown, true);
}

// Applies the profile's cooldown rule without showing anything, as if the caller had asked for the
// cooldown.
bool Ads::CanShowVRAd() const { return HasVRAd() && (!_bp || !_bp->vrUseCooldown || GetRemainingCooldown() <= 0); }

// More games

bool Ads::HasGetMoreGames() const { return _bp && !_bp->getMoreLink.empty(); }

void Ads::ShowGetMoreGames() {
  // Also guarantees that `_bp` is set for the link below.
  if (!HasGetMoreGames()) return;
  if (Analytics* analytics = ZpApi::Analytics()) analytics->TrackEvent("zp.show-gmg");
  Slot<UrlOpener>().Open(_bp->getMoreLink);
}

// Scene ads

bool Ads::SupportsExperienceAds() const { return _bp && _bp->enableExperienceAds; }

void Ads::LoadSceneAfterAd(const std::string& sceneAfterAd, bool useCooldown, bool loadAsync) {
  // When the profile has no experience ads, or the cooldown still runs, the scene is loaded
  // directly, so a refused ad does not stop the change of scene.
  if (!SupportsExperienceAds() || (useCooldown && GetRemainingCooldown() > 0)) {
    loadAsync ? Slot<Scenes>().LoadAsync(sceneAfterAd) : Slot<Scenes>().Load(sceneAfterAd);
    return;
  }
  Internal::ExperienceAdSceneManager::LoadAd(sceneAfterAd, loadAsync);
}

void Ads::LoadExperienceAdAsync(const std::string& sceneAfterAd, bool useCooldown) {
  LoadSceneAfterAd(sceneAfterAd, useCooldown, true);
}

void Ads::LoadExperienceAd(const std::string& sceneAfterAd, bool useCooldown) {
  LoadSceneAfterAd(sceneAfterAd, useCooldown, false);
}

void Ads::PrepareExperienceAd(PrepareExperienceAdMode prepareFor) {
  Internal::ExperienceAdSceneManager::PrepareAd(prepareFor);
}

}  // namespace pitwall::Zephron
