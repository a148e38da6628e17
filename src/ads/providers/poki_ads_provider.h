#pragma once

// Providers for a web games platform, which this platform is not: never available.

#include <string>

#include "ads/ad_provider_base.h"

namespace pitwall::Zephron {

class PokiAdsProvider : public AdProviderBase {
 public:
  void Init(Settings& /*sett*/, bool /*rewardedGroup*/, DoneCallback doneCallback) override { doneCallback(false); }
  bool IsLoadingAd() const override { return false; }
  bool HasAd() const override { return false; }
  bool UseForStartAd() const override { return false; }
  bool IsAvailable() const override { return false; }
  std::string GetName() const override { return "poki"; }
};

class PokiRewardedAdsProvider : public PokiAdsProvider {};

}  // namespace pitwall::Zephron
