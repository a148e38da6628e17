#pragma once

// The providers over the house ad network (services/ads), which stands in for an outside ad network.

#include <string>

#include "ads/ad_provider_base.h"

namespace pitwall::Zephron {

/// Interstitials. The only provider that starts the network.
class IronAdsProvider : public AdProviderBase {
 public:
  void Init(Settings& sett, bool rewardedGroup, DoneCallback doneCallback) override;
  void CacheAd() override;
  void ShowAd() override;
  bool IsLoadingAd() const override { return loadingAd; }
  bool HasAd() const override;
  bool UseForStartAd() const override { return true; }
  bool IsAvailable() const override { return !appKey.empty(); }
  std::string GetName() const override { return "iron"; }

 private:
  void OnConsentChanged(std::string_view topic);

  /// The personalised-ads consent last given to the network.
  bool consent = false;
  std::string appKey;
};

/// Rewarded videos, which the network loads by itself; this provider only watches for one to become available.
class IronRwdAdsProvider : public AdProviderBase {
 public:
  /// How long a cache request watches for a video, in seconds of game time.
  static constexpr float kAvailabilityPoll = 30;

  void Init(Settings& sett, bool rewardedGroup, DoneCallback doneCallback) override;
  void CacheAd() override;
  void ShowAd() override;
  bool IsLoadingAd() const override { return loadingAd; }
  bool HasAd() const override;
  bool UseForStartAd() const override { return false; }
  bool IsAvailable() const override { return !appKey.empty(); }
  std::string GetName() const override { return "iron"; }

 private:
  Routine WatchAvailability();

  std::string appKey;
};

}  // namespace pitwall::Zephron
