#pragma once

// Adapters for the outside in-game ad services that a billboard could be filled by. None of those services comes with
// this build, so each adapter refuses every placement: its price is negative, and no placement lists it.

#include <functional>
#include <string>

#include "ads/surfaces/billboard_ad_provider.h"

namespace pitwall::ZP::Ads::Behaviours {

class OutsideBillboardProvider : public BillboardAdProvider {
 public:
  static constexpr int kRefused = -1;

  static void Describe(TypeInfo& /*type*/) {}

  int Init(BillboardAd& /*container*/) override { return kRefused; }
  /// Never asked, since no placement lists the provider; it answers that it filled nothing.
  void LoadAd(std::function<void(bool filled)> completed) override { completed(false); }
  bool IsInteractable() override { return false; }
};

/// Pictures of the placard service.
class PlacardBillboardProvider : public OutsideBillboardProvider {
 public:
  std::string GetProviderName() override { return "placard"; }
};

/// Videos of the placard service.
class PlacardVideoBillboardProvider : public OutsideBillboardProvider {
 public:
  std::string GetProviderName() override { return "placard-video"; }
};

class GantryBillboardProvider : public OutsideBillboardProvider {
 public:
  std::string GetProviderName() override { return "gantry"; }
};

class HoardingBillboardProvider : public OutsideBillboardProvider {
 public:
  std::string GetProviderName() override { return "hoarding"; }
};

class BanderoleBillboardProvider : public OutsideBillboardProvider {
 public:
  std::string GetProviderName() override { return "banderole"; }
};

}  // namespace pitwall::ZP::Ads::Behaviours
