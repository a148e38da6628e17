#pragma once

// Providers for a web games platform, which this platform is not: never available, and nothing here starts an ad break,
// so nothing calls their handler of a break's end.

#include <string>

#include "ads/ad_provider_base.h"

namespace pitwall::Zephron {

class PokiAdsProvider : public AdProviderBase {
 public:
  static constexpr int kBreakReward = 500;

  void Init(Settings& /*sett*/, bool /*rewardedGroup*/, DoneCallback doneCallback) override { doneCallback(false); }
  bool IsLoadingAd() const override { return false; }
  bool HasAd() const override { return false; }
  bool UseForStartAd() const override { return false; }
  bool IsAvailable() const override { return false; }
  std::string GetName() const override { return "poki"; }

  /// The platform's ad break has ended: the sound comes back and the game goes on.
  virtual void onCommercialBreakComplete(bool withReward);
};

class PokiRewardedAdsProvider : public PokiAdsProvider {
 public:
  /// As for an interstitial, and a break that ended with a reward pays it.
  void onCommercialBreakComplete(bool withReward) override;
};

}  // namespace pitwall::Zephron
