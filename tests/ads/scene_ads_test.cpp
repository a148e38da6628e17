/*
 * Drives scene ads through the zpAds calls and checks which scenes load, which events are sent and
 * what the ad states and cooldown say. The tests that depend on settings fill in the profile first
 * and call Restart() before they load a scene. A scene ad goes through the scene "experience-ad"
 * on its way to the requested one, and WatchScenes() records that path.
 */
#include "ads/ads_test.h"
#include "ads/easy_ad.h"
#include "ads/experience_ad_scene_manager.h"
#include "ads/zp_ads.h"

namespace pitwall {
namespace {

using namespace ZP::Ads::API;

class SceneAdsTest : public AdsTest {
 protected:
  /// Records every scene that loads.
  void WatchScenes() {
    // The connection belongs to an object that is kept across scenes, because the tests go on
    // listening while scenes replace one another.
    Object& watcher = Object::Create("watcher");
    watcher.KeepAcrossScenes();
    Slot<Scenes>().loaded.Connect(watcher, [this](const std::string& scene) { scenes.push_back(scene); });
    scenes.clear();
  }
  std::vector<std::string> scenes;
};

TEST_F(SceneAdsTest, ASceneAdShowsTheCachedInterstitialAndThenLoadsTheNextScene) {
  profile = {{"fadeColor", "#102030"}, {"adCooldownTime", 120}};
  Restart();
  LoadScene("");
  zpAds::PreloadSceneAd(AdDisplayMode::Current);
  RunFrames();
  ASSERT_EQ(zpAds::GetInterstitialState(), AdState::AdReady);
  WatchScenes();
  // Empties the event list, so that the check further down sees just what the scene ad itself
  // sends.
  TakeEventNames();

  zpAds::ShowSceneAd("race", false);
  ASSERT_TRUE(ReachesScene("experience-ad"));
  RunFrames(3);
  ASSERT_TRUE(Card());
  EXPECT_EQ(Find<Image>()->color, Color::Parse("#102030"));
  RunSeconds(5);
  EXPECT_EQ(Slot<Scenes>().Current(), "experience-ad");  // until the player closes it
  CloseCard();
  ASSERT_TRUE(ReachesScene("race"));
  EXPECT_THAT(scenes, testing::ElementsAre("experience-ad", "race"));
  EXPECT_THAT(TakeEventNames(),
              testing::ElementsAre("zp.show-experience", "zp.ad-impression", "zp.show-ad", "zp.ad-impression"));
  // The cooldown of 120 s has already lost the 5 s that the card stood open, so about 115 s
  // remain; counted from the closing it would be near 120.
  EXPECT_NEAR(zpAds::GetInterstitialCooldown(), 120 - 5, 0.5);  // from when it showed
}

TEST_F(SceneAdsTest, WithoutAnAdTheSceneAdPassesStraightOn) {
  LoadScene("");
  WatchScenes();
  zpAds::ShowSceneAd("main-management", true);
  ASSERT_TRUE(ReachesScene("main-management"));
  // With nothing preloaded the ad scene is still loaded, and it moves on without a card to close.
  EXPECT_THAT(scenes, testing::ElementsAre("experience-ad", "main-management"));
  EXPECT_EQ(Zephron::Internal::ExperienceAdSceneManager::SceneAfterAd(), "main-management");
}

TEST_F(SceneAdsTest, TheCooldownOrAProfileWithoutSceneAdsSkipsTheAdScene) {
  // Either setting alone is enough: a start cooldown that has not run out, or scene ads turned
  // off. The ad scene must then not load at all.
  for (const Json& without : {Json{{"adStartCooldownTime", 60}}, Json{{"enableExperienceAds", false}}}) {
    profile = without;
    Restart();
    LoadScene("");
    zpAds::PreloadSceneAd(AdDisplayMode::Normal);
    RunFrames();
    WatchScenes();
    zpAds::ShowSceneAd("race", true);
    ASSERT_TRUE(ReachesScene("race"));
    EXPECT_THAT(scenes, testing::ElementsAre("race"));
    EXPECT_FALSE(Card());
  }
}

TEST_F(SceneAdsTest, TheStatesThatTheFacadeReports) {
  // The network takes a second to fill, which leaves time to see Loading before AdReady.
  Network().fillSeconds = 1;
  EXPECT_EQ(zpAds::GetInterstitialState(), AdState::NoAd);
  zpAds::PreloadInterstitial();
  EXPECT_EQ(zpAds::GetInterstitialState(), AdState::Loading);
  zpAds::PreloadSceneAd(AdDisplayMode::Current);  // within 5 s: the throttle drops it
  RunSeconds(1.5f);
  EXPECT_EQ(zpAds::GetInterstitialState(), AdState::AdReady);

  EXPECT_EQ(zpAds::GetLayoutAdState(LayoutAdType::CornerAd), AdState::NoAd);
  zpAds::PreloadLayoutAd(LayoutAdType::CornerAd);
  RunSeconds(10);
  EXPECT_EQ(zpAds::GetLayoutAdState(LayoutAdType::CornerAd), AdState::Loading);
}

TEST_F(SceneAdsTest, EasyAdShowsAnInterstitialAtStartWithinTheCooldown) {
  // An ad is cached in both passes, so the cooldown alone decides: at 60 no card comes, at 0 it
  // does.
  for (const int startCooldown : {60, 0}) {
    profile = {{"adStartCooldownTime", startCooldown}};
    Restart();
    TheAds().CacheAd();
    RunFrames();
    LoadScene(R"(<Object><EasyAd actionAtStart="ShowAd"/></Object>)");
    RunFrames();
    EXPECT_EQ(!!Card(), startCooldown == 0);
  }
}

}  // namespace
}  // namespace pitwall
