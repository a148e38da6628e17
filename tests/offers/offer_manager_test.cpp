/*
 * Follows an offer from its reference to the reward. OfferManager turns a reference into a root,
 * picks one offer that can be paid now, rolls its amounts and counts views and purchases. Its
 * state is static and outlives scenes, which the tests for videos and for the retry after a
 * failure depend on. The remaining tests cover the cards that show and pay out rewards, including
 * the odds of the loot box and the daily reward, measured over many draws.
 */
#include "offers/offer_manager.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "framework/settings/settings.h"
#include "offers/offers_components.h"
#include "offers/rewarded_videos.h"
#include "offers/ui_daily_reward.h"
#include "offers/ui_loot_box.h"
#include "offers/ui_offer_row.h"
#include "services/store/sandbox_store.h"
#include "support/career_test.h"

namespace pitwall {
namespace {

using PaymentMethod = OfferRootData::PaymentMethod;
using ContentType = OfferRootData::ContentType;

class OfferManagerTest : public CareerTest {
 protected:
  // LoadScene can build OfferManager and UIOfferRow from their tags only once these types are
  // registered, and each new engine needs that anew.
  void OnEngineStarted() override { AddOffersComponents(Slot<ComponentTypes>()); }

  void ConnectStore() {
    CurrenciesData::InitializeIAPs();
    EXPECT_TRUE(CurrenciesData::IAPsInitializing());
    // The store answers some frames later, so the engine has to run until then. A failed assertion
    // leaves this helper only, and the calling test goes on.
    ASSERT_TRUE(RunUntil([] { return CurrenciesData::IAPsReady(); }));
  }
};

OfferRootData RootOf(std::initializer_list<PaymentMethod> methods) {
  OfferRootData root;
  root.offersID = "group";
  root.generator = "test";
  for (const PaymentMethod method : methods) {
    if (method == PaymentMethod::IAP) {
      // The spaces and capitals are there on purpose: preparing the offer has to turn this into
      // "offer_id20".
      root.AddOfferIAP("iap", "", "", "", " ID20 ");
    } else {
      root.AddOffer(method == PaymentMethod::Cash ? "cash" : "other", "", "", "", method, 52000, true);
    }
  }
  return root;
}

TEST_F(OfferManagerTest, PrepareAnOfferThatCanBePaidNow) {
  // Without a store, a real-money pick gives way to the first offer that needs none, if there is one.
  for (int draw = 0; draw < 30; ++draw) {
    const auto mixed =
        OfferManager::CheckAndPrepOffer(RootOf({PaymentMethod::IAP, PaymentMethod::Cash, PaymentMethod::Free}));
    ASSERT_TRUE(mixed);
    EXPECT_NE(mixed->paymentMethod, PaymentMethod::IAP);
    EXPECT_EQ(mixed->groupID, "group");
    EXPECT_EQ(mixed->generator, "test");
  }
  // With nothing else to give way to, the real-money offer is kept even though no store is
  // connected.
  const auto onlyPaid = OfferManager::CheckAndPrepOffer(RootOf({PaymentMethod::IAP, PaymentMethod::IAP}));
  ASSERT_TRUE(onlyPaid);
  EXPECT_EQ(onlyPaid->iapPrice, "offer_id20");
  // A root without offers gives an empty result, not an offer with default values.
  EXPECT_FALSE(OfferManager::CheckAndPrepOffer(OfferRootData{}));

  const auto cash = OfferManager::CheckAndPrepOffer(RootOf({PaymentMethod::Cash}));
  // Only a cash price gets the dollar sign and the grouping; the same 52000 in tokens stays plain,
  // and a free offer shows a word instead of its price.
  EXPECT_EQ(cash->displayPrice, "$ 52,000");
  EXPECT_EQ(OfferManager::CheckAndPrepOffer(RootOf({PaymentMethod::Tokens}))->displayPrice, "52000");
  EXPECT_EQ(OfferManager::CheckAndPrepOffer(RootOf({PaymentMethod::Free}))->displayPrice, "Free");
}

TEST_F(OfferManagerTest, ShowTheStoresPriceOfARealMoneyOffer) {
  ConnectStore();
  const auto offer = OfferManager::CheckAndPrepOffer(RootOf({PaymentMethod::IAP}));
  ASSERT_TRUE(offer);
  // Once the store is ready, its own price is shown in place of anything the root holds.
  EXPECT_EQ(offer->displayPrice, "$ 19.99");
}

TEST_F(OfferManagerTest, RollTheAmountsOfEachRow) {
  OfferRootData root = RootOf({PaymentMethod::Free});
  OfferRootData::Offer& offer = root.offers[0];
  // The rows cover equal, ordered and reversed limits, since each is rolled in its own way. Equal
  // limits give the amount itself.
  offer.AddContent(ContentType::Cash, 100, 100, true);
  offer.AddContent(ContentType::Tokens, 10, 50, true);
  offer.AddContent(ContentType::Tokens, 50, 10, true);
  offer.AddContent(ContentType::CarUpgrade, 0, 0, true).AddSkill("Grip", 1, 2, true, Random::Game());
  std::set<int> tokens;
  for (int draw = 0; draw < 500; ++draw) {
    const auto prepared = OfferManager::CheckAndPrepOffer(root);
    EXPECT_EQ(prepared->offerContent[0].amount, 100);
    tokens.insert(prepared->offerContent[1].amount);
    // With the limits reversed there is nothing to roll, and the first of them, 50, is taken.
    EXPECT_EQ(prepared->offerContent[2].amount, 50);
    EXPECT_THAT(prepared->offerContent[3].skills[0].amount, testing::AllOf(testing::Ge(1), testing::Le(2)));
  }
  EXPECT_EQ(*tokens.begin(), 10);
  // The upper limit is left out, so 10 to 50 gives 10 to 49. Over 500 even draws, the chance to
  // miss one end is about three in a million.
  EXPECT_EQ(*tokens.rbegin(), 49);
}

TEST_F(OfferManagerTest, ResolveOfferReferences) {
  const auto resolve = [](std::string_view reference) {
    // Stays in place if neither callback runs before FetchOffers returns, so the checks also show
    // that these references are answered at once.
    std::string outcome = "no answer";
    OfferManager::FetchOffers(
        reference, [&](const OfferRootData& root) { outcome = root.generator; },
        [&](const std::string& error) { outcome = error; });
    return outcome;
  };
  EXPECT_EQ(resolve("gen:smart"), "smart1");
  // Case does not matter, nor do spaces around the generator's name, but a space before the prefix
  // makes the reference invalid.
  EXPECT_EQ(resolve("GEN: Smart-VC "), "smart-vc");
  EXPECT_EQ(resolve(" gen:smart-vc"), "Invalid offer reference");
  EXPECT_EQ(resolve("smart"), "Invalid offer reference");
  EXPECT_EQ(resolve(""), "No offer reference set");
}

TEST_F(OfferManagerTest, ReadAGlobalOfferOnlyWhenItIsWhole) {
  const auto reply = [](std::string_view entity) {
    // Doubled braces are literal ones for fmt; the entity ends up two levels deep, under
    // data.data.
    return fmt::format(R"({{"status": 200, "data": {{"data": {}}}}})", entity);
  };
  // An offer without any members is accepted and filled with defaults.
  const Result<OfferRootData> read = OfferManager::ReadGlobalOffer(reply(R"({"offersID": "g", "offers": [{}]})"));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read->offersID, "g");
  EXPECT_FALSE(OfferManager::ReadGlobalOffer(R"({"status": 200, "data": {"other": 1}})"));
  // A payment method outside the known values makes the whole reply fail, not just that offer.
  EXPECT_FALSE(OfferManager::ReadGlobalOffer(reply(R"({"offers": [{"paymentMethod": 9}]})")));
}

TEST_F(OfferManagerTest, CountViewsAndConversions) {
  PlayerData& player = ManagementData::Player();
  const auto offer = OfferManager::CheckAndPrepOffer(RootOf({PaymentMethod::IAP}));
  OfferManager::OnOfferViewed(*offer);
  OfferManager::OnOfferCompleted(*offer, true);
  // This call reports a purchase that did not succeed, so the count of conversions stays at 1. The
  // offer costs real money, hence the paid count rises as well.
  OfferManager::OnOfferCompleted(*offer, false);
  EXPECT_EQ(player.offersViewed, 1);
  EXPECT_EQ(player.offersConverted, 1);
  EXPECT_EQ(player.offersConvertedPaid, 1);
  EXPECT_TRUE(player.GetOfferTimer().IsRunning());
  // The timer measures real time, so a second is allowed for what has passed since it started.
  EXPECT_NEAR(std::chrono::duration<double>(player.GetOfferTimer().GetRemainingTime()).count(), PlayerData::DAILY_TIME,
              1);
}

TEST_F(OfferManagerTest, OfferVideosUpToTheCapOfTheSettings) {
  // A video is there at any time, so only the settings and the count can end the offers.
  struct Loaded : RewardedVideos {
    bool HasRewardedVideo() override { return true; }
  };
  Slots::Provide<RewardedVideos>(std::make_unique<Loaded>());
  const struct {
    const char* enabled;
    const char* cap;
    int videos;
  } cases[] = {{"true", "2", 2}, {"TRUE", "0", 0}, {"yes", "2", 0}, {"true", "many", 50}, {"true", "", 50}};
  for (const auto& [enabled, cap, videos] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", enabled, cap));
    Zephron::Settings::onlineSettings()["rewarded_ads"] = enabled;
    Zephron::Settings::onlineSettings()["rewarded_cap"] = cap;
    OfferManager::State() = {};
    // Takes the cap and the switch from the online settings just written. isReady is set
    // afterwards, because the reset above has cleared the state.
    OfferManager::SetDefaults();
    OfferManager::State().isReady = true;
    const OfferManager manager;
    int offered = 0;
    // Raising the count stands for a watched video. The loop stops by itself at 50, so 50 in the
    // table means that the cap was not reached.
    for (; offered < 50 && manager.HasVideoForTokens(); ++offered) OfferManager::State().rewardCount += 1;
    EXPECT_EQ(offered, videos);
  }
  EXPECT_EQ(OfferManager::State().offerRef, "gen:smart");
}

TEST_F(OfferManagerTest, FetchAgainAnHourAfterAFailureWhereverThePlayerWasMeanwhile) {
  LoadScene("<Object name='offers'><OfferManager/></Object>");
  // This reference cannot be resolved, so the fetch fails. fetchingOffer stays set after the
  // failure and holds back further ones.
  OfferManager::State().offerRef = "nowhere";
  OfferManager::State().isReady = true;
  Find<OfferManager>()->ShowTargetedOffer();
  RunSeconds(1);
  EXPECT_TRUE(OfferManager::State().fetchingOffer);

  // A new hub, and the failure still holds the next fetch back.
  LoadScene("<Object name='offers'><OfferManager/></Object>");
  // The reference is good now, so within the next 10 seconds only the earlier failure can keep the
  // offer away.
  OfferManager::State().offerRef = "gen:smart";
  Find<OfferManager>()->ShowTargetedOffer();
  RunSeconds(10);
  EXPECT_FALSE(Find<OfferManager>()->HasTargetedOffer());
  // With the 10 seconds before, this goes past the waiting time, and the next call may fetch
  // again.
  RunSeconds(static_cast<float>(OfferManager::kFetchRetrySeconds));
  Find<OfferManager>()->ShowTargetedOffer();
  ASSERT_TRUE(RunUntil([] { return Find<OfferManager>()->HasTargetedOffer(); }, 10));
  EXPECT_EQ(Find<OfferManager>()->GetTargetedOffer()->groupID, "sm_freeintro");
}

TEST(OfferCards, CapTheRiseOfACarValue) {
  // At 50 a rise of 5 counts in full, at 78 only a third of it. At 99 just one point is left below
  // 100, and a third of that remains.
  EXPECT_NEAR(UIOfferRow::CappedUpgrade(78, 5), 5 / 3.0, 1e-4);
  EXPECT_NEAR(UIOfferRow::CappedUpgrade(99, 3), 1 / 3.0, 1e-4);
  EXPECT_FLOAT_EQ(UIOfferRow::CappedUpgrade(50, 5), 5);
  EXPECT_NEAR(*UILootBox::CappedPart(89, 1.5f), 0.5, 1e-5);
  // So close to the top no part is given at all, which the caller sees as an empty result and not
  // as zero.
  EXPECT_FALSE(UILootBox::CappedPart(98.5f, 6));
  EXPECT_FLOAT_EQ(*UILootBox::CappedPart(80, 2), 2);
}

TEST_F(OfferManagerTest, AnUpgradeCardRaisesTheValueItNamesAndNoneWhenItNamesNone) {
  LoadScene("<Object name='card'><UIOfferRow/></Object>");
  UIOfferRow& card = *Find<UIOfferRow>();
  CarDevData& car = ManagementData::CarDev();
  // Ids are matched without regard to case, and "wings" raises TopSpeed. The empty id stands for a
  // card that names no value.
  const std::pair<std::string, PerformanceResource*> cases[] = {
      {"GRIP", &car.Grip}, {"Tireendurance", &car.TireEndurance}, {"wings", &car.TopSpeed}, {"", nullptr}};
  for (const auto& [id, raised] : cases) {
    SCOPED_TRACE(id);
    OfferRootData::OfferContent content{.contentType = ContentType::CarUpgrade};
    content.skills.push_back({.resourceID = id, .amount = 2});
    // A full export shows any change in the player's data, which is how the case without a value
    // proves that nothing was touched.
    const std::vector<std::string> before = ExportAll();
    const float was = raised ? raised->GetUnitAmount() : 0;
    card.AttachContent(content);
    card.IssueReward();
    if (raised) {
      EXPECT_FLOAT_EQ(raised->GetUnitAmount(), was + 2);
    } else {
      EXPECT_EQ(ExportAll(), before);
    }
    // The same card serves all the cases, so it has to let go of its content before the next is
    // attached.
    card.ReleaseContent();
  }
}

TEST(OfferCards, ShowBiggerPilesOfCash) {
  // The index rises with the amount; 262500, the larger sum a high-value loot card pays, gets
  // picture 2.
  const std::pair<int, int> cases[] = {{25000, 0},   {100000, 1},  {262500, 2},  {500000, 3},
                                       {1000000, 4}, {2500000, 5}, {10000000, 6}};
  for (const auto& [cash, picture] : cases) EXPECT_EQ(UIOfferRow::CashPicture(cash), picture) << cash;
}

TEST(RewardCards, MatchTheirOddsOverManyDraws) {
  // With this many draws the spread of a share is about 0.0011 at most, so the margin of 0.005 is
  // more than four times that. The fixed seed keeps the result the same in each run.
  constexpr int kDraws = 200000;
  Random random(11);
  struct Share {
    int tokens = 0, cash = 0, parts = 0, bigCash = 0;
  };
  const auto count = [&](bool highValue) {
    Share share;
    for (int i = 0; i < kDraws; ++i) {
      const UILootBox::Draw draw = UILootBox::DrawReward(random, highValue);
      // A draw holds one kind of reward: tokens above zero, else a part index of zero or more,
      // else cash.
      if (draw.tokens > 0) {
        ++share.tokens;
        EXPECT_THAT(draw.tokens, testing::AllOf(testing::Ge(1), testing::Le(25)));
      } else if (draw.carPart >= 0) {
        ++share.parts;
        EXPECT_THAT(draw.carPart, testing::AllOf(testing::Ge(0), testing::Le(5)));
        EXPECT_THAT(draw.carPartValue, highValue ? testing::AllOf(testing::Ge(5.0f), testing::Le(10.0f))
                                                 : testing::AllOf(testing::Ge(0.1f), testing::Le(2.0f)));
      } else {
        ++share.cash;
        // The comparison adds one for each draw of the larger of the two sums.
        share.bigCash += draw.cash == 262500;
        if (!highValue) EXPECT_THAT(draw.cash, testing::AllOf(testing::Ge(500), testing::Le(24999)));
        if (highValue) EXPECT_THAT(draw.cash, testing::AnyOf(262500, 100000));
      }
    }
    return share;
  };
  const auto near = [](int count, double share) { EXPECT_NEAR(count / double(kDraws), share, 0.005); };
  const Share normal = count(false);
  near(normal.tokens, 0.18);
  near(normal.cash, 0.45);
  near(normal.parts, 0.37);
  const Share high = count(true);
  // A high-value card gives no tokens, and their 0.18 goes to cash: 0.45 + 0.18 = 0.63. The two
  // sums share that evenly, 0.315 each.
  near(high.tokens, 0);
  near(high.parts, 0.37);
  near(high.cash, 0.63);
  near(high.bigCash, 0.315);

  int highValueOpenings = 0;
  std::array<int, UIDailyReward::kCardCount> byCard{};
  for (int i = 0; i < kDraws; ++i) {
    // A negative index means that this opening has no high-value card.
    if (const int card = UIDailyReward::DrawHighValueCard(random); card >= 0) ++highValueOpenings, ++byCard[card];
  }
  near(highValueOpenings, 0.06);
  // The 0.06 is spread evenly over the cards, so no position is favoured.
  for (const int card : byCard) near(card, 0.01);
}

}  // namespace
}  // namespace pitwall
