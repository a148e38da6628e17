#include "ads/ads.h"
#include "ads/surfaces/ui_tile_ad.h"
#include "career/career.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/build_profile.h"
#include "game_test.h"

namespace pitwall {
namespace {

/// A scene that the game loaded, and when, in real seconds since the start.
struct SceneLoad {
  std::string scene;
  double at = 0;
};

/// The game under a profile, played by clicks, with every scene load on record.
class AdsGameTest : public GameTest {
 protected:
  void StartAs(std::string profile, std::vector<Zephron::BuildProfile::DefaultLocalVariable> variables = {}) {
    // No wait between races, so that the race button always leads to the track.
    variables.push_back({"raceTimer", "off"});
    options.app.launch = {.profile = std::move(profile), .variables = std::move(variables)};
    Start();
    Slot<Scenes>().loaded.Connect(_watcher,
                                  [this](const std::string& scene) { loads.push_back({scene, Time::RealNow()}); });
  }

  /// The times of the scene ads so far.
  std::vector<double> AdTimes() const {
    std::vector<double> times;
    for (const SceneLoad& load : loads) {
      if (load.scene == "experience-ad") times.push_back(load.at);
    }
    return times;
  }

  std::string SceneAfterLastAd() const {
    for (std::size_t i = loads.size(); i-- > 1;) {
      if (loads[i - 1].scene == "experience-ad") return loads[i].scene;
    }
    return "";
  }

  /// For each entry into the hub so far, whether a scene ad led to it.
  std::vector<bool> HubEntriesAfterAnAd() const {
    std::vector<bool> entries;
    for (std::size_t i = 1; i < loads.size(); ++i) {
      if (loads[i].scene == "main-management") entries.push_back(loads[i - 1].scene == "experience-ad");
    }
    return entries;
  }

  /// From the idle hub through its race button, answering the contract warning if it comes; says whether a scene ad
  /// came before the track.
  bool ClickRace() {
    const std::size_t before = loads.size();
    Do("click #main/race");
    if (game->CanClick("#Message/race")) Do("click #Message/race");
    EXPECT_TRUE(game->WaitUntil([&] { return loads.size() > before; }, "the scene after the hub", 5));
    if (loads.size() <= before) return false;
    EXPECT_THAT(loads[before].scene, testing::AnyOf("race", "experience-ad"));
    return loads[before].scene == "experience-ad";
  }

  static double Cash() { return ManagementData::Currencies().SoftCurrency.GetUnitAmount(); }
  static bool AdCardShown() { return FindObject("house-ad") != nullptr; }

  std::vector<SceneLoad> loads;

 private:
  struct Watcher : Referable {};
  Watcher _watcher;
};

TEST_F(AdsGameTest, OnAPhoneAdsComeBetweenScenesWithinTheirRules) {
  // Without the wait after the start, which would hide the first player's two hub entries without an ad.
  StartAs("phone", {{"zp_ads_startcooldown", "0"}});
  Do("play races 2 idle");

  const std::vector<bool> entries = HubEntriesAfterAnAd();
  ASSERT_GE(entries.size(), 4U);
  EXPECT_FALSE(entries[0]);
  EXPECT_FALSE(entries[1]);
  EXPECT_TRUE(entries[2]);
  // The phone waits 180 s after each ad.
  const std::vector<double> ads = AdTimes();
  ASSERT_GE(ads.size(), 3U);
  for (std::size_t i = 1; i < ads.size(); ++i) EXPECT_GE(ads[i] - ads[i - 1], 180) << "ad " << i;

  // Within the cooldown the race button goes straight to the track.
  Do("play hub");
  ASSERT_LT(Time::RealNow() - ads.back(), 180);
  EXPECT_FALSE(ClickRace());
  Do("play races 1 idle");

  // Past it, the way back from a race shows an ad in silence. Back closes it, and the sound comes back in the hub.
  Do({"play grid", "click #startRace", "click #speed3"});
  ASSERT_TRUE(game->WaitUntil([&] { return game->CanClick("#endRace"); }, "the flag"));
  Do({"click #endRace", "wait scene race-completed"});
  Do(fmt::format("wait {}", Zephron::ZpApi::Ads()->GetRemainingCooldown() + 1));
  const float volume = Slot<Audio>().listenerVolume;
  ASSERT_GT(volume, 0);
  Do("click #continue");
  ASSERT_TRUE(game->WaitUntil([] { return AdCardShown(); }, "the scene ad", 30));
  EXPECT_EQ(Slot<Scenes>().Current(), "experience-ad");
  EXPECT_EQ(Slot<Audio>().listenerVolume, 0);
  Do({"key Escape", "wait 0.5"});
  EXPECT_FALSE(AdCardShown());
  EXPECT_EQ(SceneAfterLastAd(), "main-management");
  EXPECT_EQ(Slot<Audio>().listenerVolume, volume);
  Do("play hub");
  const std::vector<double> all = AdTimes();
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_GE(all[i] - all[i - 1], 180) << "ad " << i;
}

TEST_F(AdsGameTest, OnAPhoneARewardedVideoPaysOnlyWhenWatchedAndAPurchaseEndsTheSceneAds) {
  StartAs("phone");
  Do("play hub");
  const float volume = Slot<Audio>().listenerVolume;

  // Watched to its end: paid once. The shop stays open below the card.
  double cash = Cash();
  Do({"click #cash", "wait 1", "click Free cash", "wait 0.5"});
  ASSERT_TRUE(AdCardShown());
  EXPECT_EQ(Slot<Audio>().listenerVolume, 0);
  Do({"wait 6", "click #house-ad/close", "wait 1"});
  EXPECT_EQ(Slot<Audio>().listenerVolume, volume);
  Do({"wait text $ 10,000", "click Claim", "wait 1"});
  EXPECT_DOUBLE_EQ(Cash(), cash + 10000);
  EXPECT_FALSE(game->CanClick("Claim"));
  EXPECT_EQ(ManagementData::Player().completedAdRewards, 1);

  // Closed early, with the controller's Back: nothing, and Back does not reach the shop.
  cash = Cash();
  Do({"click Free cash", "wait 2"});
  ASSERT_TRUE(AdCardShown());
  Do({"pad B", "wait 3"});
  EXPECT_FALSE(AdCardShown());
  EXPECT_TRUE(FindObject("Shop"));
  EXPECT_FALSE(FindObject("VideoClaim"));
  EXPECT_DOUBLE_EQ(Cash(), cash);
  EXPECT_EQ(ManagementData::Player().completedAdRewards, 1);

  // A purchase: from then on no scene ad, though the cooldown would let one by.
  Do({"click #row0/buy", "wait 0.5", "wait text no money is taken", "click Buy", "wait 1"});
  ASSERT_FALSE(ManagementData::Player().AreAdsEnabled());
  Do({"play hub", "wait 200"});
  EXPECT_FALSE(ClickRace());
  Do("play races 2 idle");
  EXPECT_TRUE(AdTimes().empty());
  EXPECT_EQ(HubEntriesAfterAnAd(), std::vector<bool>(HubEntriesAfterAnAd().size(), false));
}

TEST_F(AdsGameTest, OnADesktopNoAdEverInterrupts) {
  StartAs("desktop");
  Do({"play races 2 idle", "wait 200"});
  EXPECT_FALSE(ClickRace());
  Do("play races 1 idle");
  EXPECT_TRUE(AdTimes().empty());
  const Json events = Do("events")["events"];
  for (const Json& event : events) EXPECT_NE(event["name"], "zp.show-ad");
  // Nor does the shop offer a rewarded video: the platform has no ad network to bring one.
  Do({"click #tokens", "wait 1"});
  EXPECT_TRUE(FindObject("Shop"));
  EXPECT_FALSE(game->CanClick("#videoTokens"));
  EXPECT_FALSE(game->CanClick("#videoCash"));
}

TEST_F(AdsGameTest, TheMainMenuShowsAPromotionWhereTheProfileHasAFeed) {
  for (const auto& [profile, shown] : {std::pair{"phone", true}, std::pair{"desktop", false}}) {
    SCOPED_TRACE(profile);
    StartAs(profile);
    // Once more after the first start, so that the menu comes without the consent over it.
    Do("play hub");
    StartAs(profile);
    Do({"wait scene main_menu", "wait 3"});
    EXPECT_EQ(game->CanClick("#promo/tap"), shown);
    if (shown) EXPECT_FALSE(Find<Zephron::UITileAd>()->txtTitle->GetText().empty()) << "the game's name";
    EXPECT_THAT(Do("ui")["problems"], testing::IsEmpty());
  }
}

TEST_F(AdsGameTest, APromotionWhosePictureFailsKeepsTheStockPictureAndItsLink) {
  StartAs("phone", {{"zp_promo_server", ""}, {"zp_promo_1", "Lost Rally,missing.png,games.pitwall.rally,,,"}});
  Do("play hub");
  StartAs("phone", {{"zp_promo_server", ""}, {"zp_promo_1", "Lost Rally,missing.png,games.pitwall.rally,,,"}});
  Do({"wait scene main_menu", "wait 3"});
  EXPECT_TRUE(log.Contains("zephron failed to load cross promo image"));
  const auto* tile = Find<Zephron::UITileAd>();
  ASSERT_NE(tile, nullptr) << "the tile was hidden";
  EXPECT_EQ(tile->txtTitle->GetText(), "Lost Rally");
  EXPECT_TRUE(tile->imgTile->IsEnabled() && tile->imgTile->texture) << "the stock picture";
  EXPECT_TRUE(game->CanClick("#promo/tap"));
}

}  // namespace
}  // namespace pitwall
