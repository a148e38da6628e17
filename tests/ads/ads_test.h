#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "ads/ads.h"
#include "ads/ads_components.h"
#include "engine/core/time.h"
#include "services/ads/house_ad_card.h"
#include "services/ads/house_ad_network.h"
#include "services/analytics/analytics_service.h"
#include "support/framework_test.h"

namespace pitwall {

/// The framework with the ad layer, under a profile that `profile` adds to, and the house ad network behind it.
class AdsTest : public FrameworkTest {
 protected:
  void OnEngineStarted() override {
    FrameworkTest::OnEngineStarted();
    AddAdsComponents(Slot<ComponentTypes>());
    Json whole = {{"adNetworkAppKey", "house"}, {"enableExperienceAds", true}};
    whole.update(profile);
    UseProfile(whole);
    for (const char* scene : {"a", "b", "race", "main-management"})
      AddFile(fmt::format("scenes/{}.xml", scene), "<Scene/>");
  }

  static Zephron::Ads& TheAds() { return *Zephron::ZpApi::Ads(); }
  static HouseAdNetwork& Network() { return Slot<HouseAdNetwork>(); }
  /// The house card on screen, or null.
  static HouseAdCard* Card() { return Network().Showing(); }
  /// Closes the card on screen, and lets a frame pass.
  void CloseCard() {
    ASSERT_TRUE(Card());
    Card()->Close();
    RunFrames(2);
  }
  /// Runs until the virtual clock reads that many real seconds since the start.
  void RunUntilTime(double realSeconds) {
    while (Time::RealNow() < realSeconds) RunFrames();
  }
  /// The names of the analytics events since the last call.
  static std::vector<std::string> TakeEventNames() {
    std::vector<std::string> names;
    for (const Json& event : Slot<AnalyticsService>().TakeEvents()) names.push_back(event["name"]);
    return names;
  }

  /// Further members of the profile, from the next restart on.
  Json profile = Json::object();
};

}  // namespace pitwall
