#pragma once

#include "career/career.h"
#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "game_test.h"
#include "offers/offer_manager.h"
#include "offers/rewarded_videos.h"

namespace pitwall {

/// Stands in for the ad manager: a video is loaded while `loaded` says so, and pays when `pays` does.
class FakeRewardedVideos : public RewardedVideos {
 public:
  bool loaded = true;
  bool pays = true;
  int shown = 0;

  bool HasRewardedVideo() override { return loaded; }
  void ShowRewardedVideo() override {
    ++shown;
    if (pays) onReward.Emit(5);
  }
};

/// The game on the hub of a new career. The start-up scenes that come before the hub in the game are stood in for:
/// the career is begun and loaded here, and the main menu's call to the offers is made.
class OffersGameTest : public GameTest {
 protected:
  void StartOnHub(bool newCareer = true) {
    options.app.launch = {.startScene = "showcase"};
    Start();
    Do("wait scene showcase");
    if (newCareer) {
      const std::string season = *Slot<Resources>().Read("backend/entities/season.ignition-cup.json");
      ManagementData::Season().InitSeasonData(season, {}, {});
      ManagementData::UpdateSeasonLogic();
      ManagementData::CacheAll();
    }
    ASSERT_TRUE(ManagementData::ResetFromCache());
    auto fake = std::make_unique<FakeRewardedVideos>();
    videos = fake.get();
    Slots::Provide<RewardedVideos>(std::move(fake));
    OfferManager::OnMainStart();
    Slot<Scenes>().Load("main-management");
    Do({"wait scene main-management", "wait 1"});
  }

  static float Cash() { return ManagementData::Currencies().SoftCurrency.GetUnitAmount(); }
  static float Tokens() { return ManagementData::Currencies().HardCurrency.GetUnitAmount(); }

  FakeRewardedVideos* videos = nullptr;
};

}  // namespace pitwall
