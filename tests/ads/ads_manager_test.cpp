/*
 * Drives the ad manager against the house ad network on the virtual clock. A typical test sets the
 * profile or the network's behaviour, asks the manager to cache or show, lets frames pass, then
 * checks the card, the cooldown, the sound or the logged events. Profile changes count only from
 * the next Restart(), so they are assigned before it.
 */
#include "ads/ads_test.h"
#include "ads/providers/iron_ads_provider.h"
#include "ads/providers/poki_ads_provider.h"
#include "ads/zp_ads.h"
#include "engine/audio/audio.h"
#include "engine/net/url_opener.h"
#include "framework/privacy/zp_privacy.h"

namespace pitwall {
namespace {

using namespace Zephron;

TEST_F(AdsTest, TheStartUpWaitsForTheProvidersAndCachesAnInterstitial) {
  Boot();
  EXPECT_TRUE(TheAds().AreAdsInitialized());
  EXPECT_TRUE(TheAds().HasAd());
  EXPECT_TRUE(TheAds().HasRewardedVideo());  // the network loads those by itself
  EXPECT_LT(Time::RealNow(), 3);
}

TEST_F(AdsTest, ACacheRequestWithinFiveSecondsOfTheLastIsDropped) {
  Network().fills = false;
  Network().fillSeconds = 0.5f;
  RunUntilTime(1);
  TheAds().CacheAd();
  EXPECT_TRUE(TheAds().IsLoadingAd());
  RunSeconds(1);
  EXPECT_FALSE(TheAds().IsLoadingAd());  // the network had nothing

  RunUntilTime(4);
  TheAds().CacheAd();
  EXPECT_FALSE(TheAds().IsLoadingAd());
  // 6 s after the request at 1 s, yet 3 s after the dropped one: going through here shows that a
  // dropped request does not restart the five seconds.
  RunUntilTime(7);
  Network().fills = true;
  TheAds().CacheAd();
  EXPECT_TRUE(TheAds().IsLoadingAd());
  RunSeconds(1);
  EXPECT_TRUE(TheAds().HasAd());
  EXPECT_EQ(TheAds().GetCachedAdProvider(), "iron");
}

TEST_F(AdsTest, ARequestWhileAProviderStillLoadsLeavesTheThrottleAlone) {
  Network().fillSeconds = 12;
  Network().fills = false;
  RunUntilTime(1);
  TheAds().CacheAd();
  RunUntilTime(11);
  TheAds().CacheAd();  // ignored: still loading, and the last request stays at 1 s
  // The request of 1 s ends at about 13 s. At 13.2 s it lies 12.2 s back but the ignored one only
  // 2.2 s, so the next request would be dropped if the one at 11 s had been noted.
  RunUntilTime(13.2);
  EXPECT_FALSE(TheAds().IsLoadingAd());
  TheAds().CacheAd();
  EXPECT_TRUE(TheAds().IsLoadingAd());
}

TEST_F(AdsTest, TheCooldownKeepsInterstitialsApartButNotWhenAskedToIgnoreIt) {
  // The first value counts from the start, the second from a showing: at 30 s there are 60 - 30 =
  // 30 s left.
  profile = {{"adStartCooldownTime", 60}, {"adCooldownTime", 90}};
  Restart();
  TheAds().CacheAd();
  RunUntilTime(30);
  ASSERT_TRUE(TheAds().HasAd());
  EXPECT_NEAR(TheAds().GetRemainingCooldown(), 30, 0.1);
  TheAds().ShowAd(true);
  EXPECT_FALSE(Card());
  EXPECT_TRUE(log.Contains("[zephron] wait ad cooldown"));

  RunUntilTime(70);
  TheAds().ShowAd(true);
  ASSERT_TRUE(Card());
  EXPECT_TRUE(Zephron::Ads::IsAdActive());
  CloseCard();
  EXPECT_FALSE(Zephron::Ads::IsAdActive());

  // Showing used up the cached ad, so the next needs a new request. The showing at 70 s also began
  // 90 s of cooldown, of which 60 are left at 100 s.
  TheAds().CacheAd();
  RunUntilTime(100);
  EXPECT_NEAR(TheAds().GetRemainingCooldown(), 60, 0.1);
  TheAds().ShowAd(true);
  EXPECT_FALSE(Card());
  TheAds().ShowAd(false);
  ASSERT_TRUE(Card());
  // The card is still open, so the cooldown counts from the showing and not from the closing, and
  // an ad that ignored the old cooldown still starts a new one.
  EXPECT_NEAR(TheAds().GetRemainingCooldown(), 90, 0.1);
}

TEST_F(AdsTest, AnAdSilencesTheGameUntilTheFrameAfterItCloses) {
  Slot<Audio>().listenerVolume = 0.8f;
  TheAds().CacheAd();
  RunFrames();
  TheAds().ShowAd(false);
  EXPECT_EQ(Slot<Audio>().listenerVolume, 0);
  // Closed directly, since CloseCard() also runs two frames and the sound would be back before the
  // silence could be checked.
  Card()->Close();
  EXPECT_EQ(Slot<Audio>().listenerVolume, 0);
  RunFrames();
  EXPECT_EQ(Slot<Audio>().listenerVolume, 0.8f);
}

TEST_F(AdsTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  std::vector<int> rewards;
  Object& listener = Object::Create("listener");
  TheAds().OnReward.Connect(listener, [&](int amount) { rewards.push_back(amount); });
  TheAds().CacheRewardedVideo();
  RunFrames();
  ASSERT_TRUE(TheAds().HasRewardedVideo());

  TheAds().ShowRewardedVideo();
  ASSERT_TRUE(Card() && Card()->IsRewarded());
  RunSeconds(HouseAdNetwork::kRewardedSeconds / 2);
  CloseCard();
  EXPECT_THAT(rewards, testing::IsEmpty());
  EXPECT_FALSE(Zephron::Ads::IsAdActive());

  TakeEventNames();
  TheAds().ShowRewardedVideo();
  ASSERT_TRUE(Card());
  RunSeconds(HouseAdNetwork::kRewardedSeconds + 1);
  EXPECT_TRUE(Zephron::Ads::IsAdActive());  // the player still has to close it
  CloseCard();
  EXPECT_THAT(rewards, testing::ElementsAre(HouseAdNetwork::kRewardAmount));
  EXPECT_THAT(TakeEventNames(), testing::ElementsAre("zp.show-rwd-video", "zp.ad-impression", "zp.ad-reward"));
}

TEST_F(AdsTest, ARewardedVideoIgnoresTheCooldownAndGivesOneWhereTheProfileSaysSo) {
  for (const bool givesCooldown : {false, true}) {
    profile = {{"adCooldownTime", 90}, {"rewardedGivesCooldown", givesCooldown}};
    Restart();
    TheAds().CacheAd();
    RunFrames();
    TheAds().ShowAd(false);
    CloseCard();
    RunSeconds(10);
    TheAds().ShowRewardedVideo();
    EXPECT_TRUE(Card());
    CloseCard();
    // The interstitial leaves 90 - 10 = 80 s. The video keeps these 80 or, with the setting on,
    // sets them back to 90.
    EXPECT_NEAR(TheAds().GetRemainingCooldown(), givesCooldown ? 90 : 80, 0.1);
  }
}

TEST_F(AdsTest, ThePriorityReordersTheInterstitialsOnly) {
  // A name that matches no provider does not promote the one after it: "nobody;poki" still starts
  // with iron.
  const struct {
    const char* priority;
    const char* first;
  } cases[] = {{"poki;iron", "poki"}, {"poki", "poki"}, {"iron", "iron"}, {"", "iron"}, {"nobody;poki", "iron"}};
  for (const auto& [priority, first] : cases) {
    SCOPED_TRACE(priority);
    profile = {{"adsPriority", priority}};
    Restart();
    EXPECT_EQ(TheAds().InterstitialProviders().front()->GetName(), first);
    EXPECT_EQ(TheAds().RewardedProviders().front()->GetName(), "iron");
    EXPECT_EQ(TheAds().RewardedProviders().front()->GetObject().name, "[iron]");
    TheAds().CacheAd();
    RunFrames();
    EXPECT_EQ(TheAds().GetCachedAdProvider(), "iron");  // the unavailable one is passed over
  }
}

TEST_F(AdsTest, WithoutAnAppKeyNothingIsEverCachedOrShown) {
  profile = {{"adNetworkAppKey", ""}};
  Restart();
  // Start-up counts as finished even though the network itself is never initialised, so code that
  // waits for it is not held up.
  EXPECT_TRUE(TheAds().AreAdsInitialized());
  EXPECT_TRUE(log.Contains("0;2;2"));
  TheAds().CacheAd();
  TheAds().CacheRewardedVideo();
  RunSeconds(2);
  EXPECT_FALSE(TheAds().HasAd() || TheAds().IsLoadingAd() || TheAds().HasRewardedVideo());
  TheAds().ShowAd(false);
  TheAds().ShowRewardedVideo();
  EXPECT_FALSE(Card());
  EXPECT_FALSE(Network().IsInitialized());
}

TEST_F(AdsTest, AnAdAskedForWhileAnotherShowsLeavesItOnScreen) {
  TheAds().CacheAd();
  RunFrames();
  TheAds().ShowRewardedVideo();
  // The refusal must neither clear the active flag, which belongs to the open video, nor use up
  // the cached interstitial.
  TheAds().ShowAd(false);  // the network refuses: one card at a time
  ASSERT_TRUE(Card() && Card()->IsRewarded());
  EXPECT_TRUE(Zephron::Ads::IsAdActive());
  CloseCard();
  EXPECT_FALSE(Zephron::Ads::IsAdActive());
  EXPECT_TRUE(TheAds().HasAd());  // the interstitial is still there for later
}

TEST_F(AdsTest, ARewardIsPassedOnAsReportedAndCountedWhenNobodyListens) {
  TheAds();
  TakeEventNames();
  AdProviderBase::Reward(0);
  EXPECT_THAT(TakeEventNames(), testing::ElementsAre("zp.ad-reward"));
  // Starts at -1 so that a reward of 0 can be told from no call at all.
  int heard = -1;
  Object& listener = Object::Create("listener");
  TheAds().OnReward.Connect(listener, [&](int amount) { heard = amount; });
  AdProviderBase::Reward(0);
  EXPECT_EQ(heard, 0);
}

TEST_F(AdsTest, TheWebPlatformsBreakEndBringsTheSoundBackAndPaysWhenItRewarded) {
  // Index 1 is the web platform because iron comes first by default; the cast throws if that order
  // changes.
  auto& interstitial = dynamic_cast<PokiAdsProvider&>(*TheAds().InterstitialProviders()[1]);
  auto& rewarded = dynamic_cast<PokiRewardedAdsProvider&>(*TheAds().RewardedProviders()[1]);
  std::vector<int> heard;
  Object& listener = Object::Create("listener");
  TheAds().OnReward.Connect(listener, [&](int amount) { heard.push_back(amount); });
  for (auto [provider, withReward] :
       {std::pair<PokiAdsProvider*, bool>{&interstitial, true}, {&rewarded, false}, {&rewarded, true}}) {
    // No card was shown here, so the silence and the active flag are set by hand for the end of
    // the break to undo.
    Slot<Audio>().listenerVolume = 0;
    Ads::SetAdActive(true);
    provider->onCommercialBreakComplete(withReward);
    EXPECT_FALSE(Ads::IsAdActive());
    RunFrames();
    EXPECT_EQ(Slot<Audio>().listenerVolume, 1);
  }
  // Three breaks end but one pays: the interstitial ignores withReward, and the rewarded provider
  // pays only when it is true.
  EXPECT_THAT(heard, testing::ElementsAre(PokiAdsProvider::kBreakReward));
}

TEST_F(AdsTest, TheNetworkFollowsThePlayersConsentToPersonalisedAds) {
  TheAds();
  EXPECT_TRUE(Network().Consent());  // nothing asked yet
  ZP::Privacy::API::zpPrivacy::SetConsent("personalads", false);
  EXPECT_FALSE(Network().Consent());
  EXPECT_EQ(Network().UserId(), ZpApi::GetGeneratedUserId());
}

TEST_F(AdsTest, TheMoreGamesLinkOpensInTheBrowser) {
  EXPECT_FALSE(TheAds().HasGetMoreGames());
  profile = {{"getMoreLink", "https://example.org/games"}};
  Restart();
  EXPECT_TRUE(TheAds().HasGetMoreGames());
  TheAds().ShowGetMoreGames();
  EXPECT_THAT(Slot<UrlOpener>().Opened(), testing::ElementsAre("https://example.org/games"));
}

TEST_F(AdsTest, TheAdChecksReadTheManager) {
  // The checks sit on an object of their own, so switching a target off does not stop the check
  // that must switch it on again.
  LoadScene(R"(<Object>
                 <AdCachedCheck checkWhen="Continuous" whenTrue="Activate" objectTrue="#cached"
                                whenFalse="Deactivate" objectFalse="#cached"/>
                 <IsAdActiveCheck checkWhen="Continuous" whenTrue="Activate" objectTrue="#active"
                                  whenFalse="Deactivate" objectFalse="#active"/>
               </Object>
               <Object name="cached"/><Object name="active"/>)");
  RunFrames();
  EXPECT_FALSE(Named("cached").IsActive());
  TheAds().CacheAd();
  RunFrames(2);
  EXPECT_TRUE(Named("cached").IsActive());
  TheAds().ShowAd(false);
  RunFrames();
  EXPECT_TRUE(Named("active").IsActive());
  EXPECT_FALSE(Named("cached").IsActive());
  CloseCard();
  EXPECT_FALSE(Named("active").IsActive());
}

}  // namespace
}  // namespace pitwall
