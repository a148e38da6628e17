#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "framework/boot/upper_services.h"

namespace pitwall::Zephron {

class AdProviderBase;
struct BuildProfile;

/// What a scene ad is cached for: the current display, flat or VR.
enum class PrepareExperienceAdMode { Current, Normal, VR };

/// The framework's ad manager, "[ads]": ranked providers for interstitials, rewarded videos and VR ads, which it keeps
/// cached and shows within the cooldown, and the reward of a rewarded video, which it passes on. All times are real
/// seconds since the app started, except the 0.2 s poll of the cache waterfall, which counts game time.
class Ads : public Component, public AdService {
 public:
  static constexpr float CACHE_CALL_COOLDOWN = 5.0f;
  static constexpr float kWaterfallPoll = 0.2f;

  static void Describe(TypeInfo& type);

  /// A rewarded ad has earned this amount, as the network reports it.
  Signal<int> OnReward;

  /// Whether an interstitial or a rewarded video is on screen. The providers set and clear it.
  static bool IsAdActive();
  static void SetAdActive(bool active);

  // Start-up

  void SystemInit(Object& settings);
  bool AreAdsInitialized() override;
  bool IsLoadingAd() override;
  void InitCrossPromos() override;
  void NotifyAppPaused(bool paused) override;
  void CacheAdStartUp();

  // Interstitials

  bool HasAd() const;
  void CacheAd();
  void ShowAd(bool useCooldown);
  bool CanShowAd() const { return HasAd() && GetRemainingCooldown() <= 0; }
  /// Empty when none has an ad.
  std::string GetCachedAdProvider() const;

  // The cooldown

  float GetRemainingCooldown() const;
  bool IsWaitingCooldown() const { return GetRemainingCooldown() > 0; }
  void IssueAdCooldown();

  // Rewarded videos

  bool HasRewardedVideo() const;
  bool CanShowRewardedVideo() const { return HasRewardedVideo(); }
  bool IsLoadingRewardedVideo() const;
  void CacheRewardedVideo();
  void ShowRewardedVideo();
  /// From a provider whose network reports the reward.
  void RewardUser(int amount);

  // VR ads. This build has no VR ad network, so these find nothing to cache or show.

  bool HasVRAd() const;
  bool IsLoadingVRAd() const;
  void CacheVRAd();
  void ShowVRAd(bool useCooldown);
  bool HasVRAdMonoscopicSupport() const;
  void ShowVRAdMonoscopic(bool useCooldown);
  bool CanShowVRAd() const;

  // More games

  bool HasGetMoreGames() const;
  void ShowGetMoreGames();

  // Scene ads, which pass through the scene "experience-ad"

  bool SupportsExperienceAds() const;
  void LoadExperienceAdAsync(const std::string& sceneAfterAd, bool useCooldown);
  void LoadExperienceAd(const std::string& sceneAfterAd, bool useCooldown);
  void PrepareExperienceAd(PrepareExperienceAdMode prepareFor);

  const std::vector<AdProviderBase*>& InterstitialProviders() const { return adProviders; }
  const std::vector<AdProviderBase*>& RewardedProviders() const { return adProvidersRwdVideo; }

 private:
  using Providers = std::vector<AdProviderBase*>;

  void InitIntegrations(Object& settings);
  template <class Provider>
  Provider& AddProvider();
  static void OrderProviders(std::string_view priority, Providers& providers);
  /// The first available provider of the list that has an ad, or null.
  static AdProviderBase* FirstWithAd(const Providers& providers);
  static bool AnyLoading(const Providers& providers);
  /// Starts the waterfall unless the throttle or a provider that has or loads an ad stands in the way.
  void CacheThrottled(const Providers& providers, float& lastCall);
  void Show(AdProviderBase& provider, int impressionType, bool givesCooldown, bool monoscopic = false);
  void LoadSceneAfterAd(const std::string& sceneAfterAd, bool useCooldown, bool loadAsync);
  Routine Waterfall(Providers providers);
  static float Now();

  float last_cache_call_interstitial = 0;
  float last_cache_call_rwd = 0;
  float last_cache_call_vr = 0;
  const BuildProfile* _bp = nullptr;
  float lastAdTime = 0;
  Providers adProviders;
  Providers adProvidersRwdVideo;
  Providers adProvidersVR;
  int doneCountVR = 0;
  int doneCountInt = 0;
  int doneCountRwd = 0;
};

}  // namespace pitwall::Zephron
