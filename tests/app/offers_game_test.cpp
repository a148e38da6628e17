#include "offers_game_test.h"

#include "engine/core/files.h"
#include "offers/ui_daily_reward.h"
#include "offers/ui_loot_box.h"
#include "offers/ui_offer_row.h"
#include "offers/ui_purchase_currency_manager.h"

namespace pitwall {
namespace {

UILootBox& Card(int number) {
  Object* card = FindObject(fmt::format("card{}", number));
  if (!card) throw std::runtime_error("the picker is not open");
  return *card->Get<UILootBox>();
}

/// What the picked card showed, added to what was held before.
Holdings AfterPick(Holdings before, const UILootBox& card, int tokensPaid) {
  before.tokens -= tokensPaid;
  before.AddShown(card);
  return before;
}

TEST_F(OffersGameTest, TheDailyBonusPaysTokensAndThePickedCards) {
  StartOnHub();
  EXPECT_FALSE(FindObject("Rewards"));
  Do("clock 86400");
  WaitFor("daily");
  EXPECT_FALSE(game->CanClick("Done"));
  Holdings expected = Holdings::Now();
  Do({"click Claim", "wait 0.5"});
  expected.tokens += 10;
  expected.ExpectEq(Holdings::Now());

  // The free pick; the done button waits until its card has turned.
  Do("click #card2");
  EXPECT_FALSE(game->CanClick("Done"));
  Do("wait 1");
  expected = AfterPick(expected, Card(2), 0);
  expected.ExpectEq(Holdings::Now());
  EXPECT_TRUE(game->CanClick("Done"));

  // An extra pick costs tokens; without enough, the token shop opens and nothing is spent.
  Do({"click #card5", "wait 1"});
  expected = AfterPick(expected, Card(5), UILootBox::TOKEN_PRICE);
  expected.ExpectEq(Holdings::Now());
  ManagementData::Currencies().HardCurrency.SetUnitAmount(9);
  expected.tokens = 9;
  Do({"click #card6", "wait 1"});
  EXPECT_TRUE(FindObject("Shop"));
  EXPECT_EQ(UIPurchaseCurrencyManager::State().showTab, UIPurchaseCurrencyManager::kTokensTab);
  EXPECT_FALSE(Card(6).IsConsumed());
  expected.ExpectEq(Holdings::Now());
  Do({"click Close", "click Done"});
  WaitForMainView();

  // Saved, and the bonus does not come back before the next day.
  StartOnHub(false);
  expected.ExpectEq(Holdings::Now());
  Do("wait 5");
  EXPECT_FALSE(FindObject("Rewards"));
}

TEST_F(OffersGameTest, TheDaysTokensAreKeptWhenThePickerIsLeftAtOnce) {
  StartOnHub();
  Holdings expected = Holdings::Now();
  Do("clock 86400");
  WaitFor("daily");
  Do({"click Claim", "key Escape"});
  WaitForMainView();
  expected.tokens += 10;
  StartOnHub(false);
  expected.ExpectEq(Holdings::Now());
}

TEST_F(OffersGameTest, TheRaceRewardGrantsACardThatWasClosedWhileItTurned) {
  StartOnHub();
  // As the race-completed scene does when the player leaves it.
  UIDailyReward::State().issueRaceReward = true;
  WaitFor("Rewards");
  EXPECT_FALSE(FindObject("daily"));
  Holdings expected = Holdings::Now();
  Do({"click #card1", "wait 0.1"});
  expected = AfterPick(expected, Card(1), 0);
  Do("key Escape");
  WaitForMainView();
  expected.ExpectEq(Holdings::Now());

  // The next opening starts afresh.
  UIDailyReward::State().issueRaceReward = true;
  WaitFor("Rewards");
  EXPECT_FALSE(game->CanClick("Done"));
  Do({"click #card6", "wait 1"});
  expected = AfterPick(expected, Card(6), 0);
  Do("click Done");
  WaitForMainView();
  expected.ExpectEq(Holdings::Now());
}

TEST_F(OffersGameTest, RewardedVideosPayUpToTheirCap) {
  Set("rewarded_ads", "true");
  Set("rewarded_cap", "2");
  StartOnHub();
  Do("clock 86400");
  WaitFor("daily");
  Do({"click Claim", "click #card1", "wait 1"});
  Holdings expected = Holdings::Now();

  // One that the network does not pay for pays nothing, and does not count.
  videos->pays = false;
  Do({"click Free tokens", "wait 2"});
  EXPECT_FALSE(FindObject("VideoClaim"));
  videos->pays = true;
  Do({"click Free tokens", "wait 2", "click Claim"});
  expected.tokens += 10;
  expected.ExpectEq(Holdings::Now());
  EXPECT_EQ(ManagementData::Player().completedAdRewards, 1);

  // The second, for cash from the shop.
  Do({"click Done"});
  WaitForMainView();
  Do({"click #cash", "wait 1", "click Free cash", "wait 2", "wait text $ 10,000", "click Claim"});
  expected.cash += 10000;
  expected.ExpectEq(Holdings::Now());
  EXPECT_FALSE(game->CanClick("Free cash"));
  EXPECT_EQ(videos->shown, 3);

  // The cap starts again with the next daily bonus.
  Do({"click Close", "clock 86400"});
  WaitFor("daily");
  Do({"click Claim", "click #card3", "wait 1"});
  EXPECT_TRUE(game->CanClick("Free tokens"));
}

TEST_F(OffersGameTest, AClaimedVideoRewardIsSavedAtTheClaim) {
  Set("rewarded_ads", "true");
  StartOnHub();
  Holdings expected = Holdings::Now();
  Do({"click #tokens", "wait 1", "click Free tokens", "wait 2", "click Claim"});
  ASSERT_TRUE(FindObject("Shop")) << "the shop stays open";
  KillLeavingTheFiles();
  StartOnHub(false);
  expected.tokens += 10;
  expected.ExpectEq(Holdings::Now());
  EXPECT_EQ(ManagementData::Player().completedAdRewards, 1);
}

TEST_F(OffersGameTest, APackIsGrantedOrFailsAsTheStoreSays) {
  StartOnHub();
  Holdings expected = Holdings::Now();
  Do({"click #cash", "wait 1"});
  ASSERT_TRUE(FindObject("Shop"));
  const PurchaseInfo pack = UIPurchaseCurrencyManager::PacksOf(UIPurchaseCurrencyManager::kCashTab).at(0);
  Do({"click #row0/buy", "wait 0.5", "wait text no money is taken", "click Buy"});
  WaitForMainView();
  expected.cash += pack.cash;
  expected.ExpectEq(Holdings::Now());
  EXPECT_EQ(ManagementData::Player().completedTransactions, 1);
  EXPECT_EQ(ManagementData::Player().highestPayment, 10);

  Do({"click #tokens", "wait 1", "click #row0/buy", "wait 0.5", "click Decline"});
  WaitForMainView();
  expected.ExpectEq(Holdings::Now());

  // Offline, the shop says so until it has connected again.
  Do({"network off", "click #cash", "wait 1"});
  EXPECT_TRUE(FindObject("failed"));
  EXPECT_FALSE(game->CanClick("#row0/buy"));
  Do({"click Retry", "wait 1"});
  EXPECT_TRUE(FindObject("failed"));
  Do({"network on", "click Retry", "wait 1"});
  EXPECT_FALSE(FindObject("failed"));
  EXPECT_TRUE(game->CanClick("#row0/buy"));
  Do("click Close");

  StartOnHub(false);
  expected.ExpectEq(Holdings::Now());
  EXPECT_EQ(ManagementData::Player().completedTransactions, 1);
}

TEST_F(OffersGameTest, APackIsKeptWhateverHappensOnceTheStoreSaysYes) {
  StartOnHub();
  Holdings expected = Holdings::Now();
  // Back while the store asks declines, and reaches nothing beneath.
  Do({"click #tokens", "wait 1", "click #row0/buy", "wait 0.5", "key Escape", "wait 1"});
  EXPECT_FALSE(FindObject("StoreConfirm"));
  EXPECT_TRUE(FindObject("main"));
  EXPECT_EQ(Slot<Scenes>().Current(), "main-management");
  expected.ExpectEq(Holdings::Now());

  // Killed at once after the yes: the wallet has recorded and saved it.
  const PurchaseInfo pack = UIPurchaseCurrencyManager::PacksOf(UIPurchaseCurrencyManager::kTokensTab).at(0);
  Do({"click #tokens", "wait 1", "click #row0/buy", "wait 0.5", "click Buy"});
  KillLeavingTheFiles();
  StartOnHub(false);
  expected.tokens += pack.tokens;
  expected.ExpectEq(Holdings::Now());
  EXPECT_EQ(ManagementData::Player().completedTransactions, 1);
  EXPECT_EQ(ManagementData::Player().highestPayment, 10);

  // A purchase that the store granted and an earlier run never delivered is delivered at the next start, once.
  game.reset();
  ASSERT_TRUE(WriteFile(dataFolder.Path() / "store-transactions.json",
                        R"([{"id": "sandbox.1", "product": {"id": "vm_cash_pack_id20", "cash": 262500, "tokens": 0},)"
                        R"( "payload": ""}])"));
  for (int start = 0; start < 2; ++start) {
    StartOnHub(false);
    if (start == 0) expected.cash += 262500;
    expected.ExpectEq(Holdings::Now());
    EXPECT_EQ(ManagementData::Player().completedTransactions, 2);
    EXPECT_EQ(ManagementData::Player().highestPayment, 20);
  }
}

TEST_F(OffersGameTest, APackBoughtWhileTheDiskIsFullIsGrantedOnce) {
  // Whether the disk has room again for a second pack before the game is killed: the save of that one keeps the first
  // too and closes its transaction. Otherwise the next start delivers the first.
  for (const bool boughtAgain : {true, false}) {
    SCOPED_TRACE(boughtAgain ? "bought again" : "killed on the full disk");
    StartOnHub();
    Holdings expected = Holdings::Now();
    int purchases = ManagementData::Player().completedTransactions;
    const PurchaseInfo pack = UIPurchaseCurrencyManager::PacksOf(UIPurchaseCurrencyManager::kTokensTab).at(0);
    {
      // The store's small ledger still fits, but the career's save does not.
      const FullDisk nearlyFull(1024);
      Do({"click #tokens", "wait 1", "click #row0/buy", "wait 0.5", "click Buy", "wait 1"});
    }
    const auto told = testing::Contains(testing::HasSubstr("Cannot save"));
    EXPECT_THAT(ShownTexts(), told) << "the player is told";
    Do({"click #close", "wait 0.5"});
    EXPECT_THAT(ShownTexts(), testing::Not(told)) << "once, however many saves the disk refused";
    if (boughtAgain) {
      Do({"click #tokens", "wait 1", "click #row0/buy", "wait 0.5", "click Buy", "wait 1"});
      expected.tokens += pack.tokens, ++purchases;
    }
    expected.tokens += pack.tokens, ++purchases;
    expected.ExpectEq(Holdings::Now());
    KillLeavingTheFiles();
    for (int start = 0; start < 2; ++start) {
      StartOnHub(false);
      expected.ExpectEq(Holdings::Now());
      EXPECT_EQ(ManagementData::Player().completedTransactions, purchases);
    }
  }
}

TEST_F(OffersGameTest, TheFirstSpendingOfABoughtCurrencyIsReportedAsBought) {
  StartOnHub();
  // The spending events since the last call, as their names and items.
  const auto spendings = [&] {
    std::vector<std::string> names;
    const Json answer = Do("events");
    for (const Json& event : answer["events"]) {
      const std::string name = event["name"].get<std::string>();
      if (name.starts_with("vmSpent")) names.push_back(name + ToText(event["data"]["Item"]));
    }
    return names;
  };
  Do({"click #cash", "wait 1", "click #row0/buy", "wait 0.5", "click Buy"});
  WaitForMainView();
  spendings();
  Do({"click Facilities & Staff", "wait 0.5", "click Buy", "wait 0.5", "click Hurry", "wait 0.5", "click Close",
      "wait 1", "click Car Research", "wait 0.5", "click Research projects", "wait 0.5", "click Buy @1", "wait 0.5"});
  EXPECT_THAT(spendings(), testing::ElementsAre(R"(vmSpentCash"facilities")", R"(vmSpentCashIAP"facilities")",
                                                R"(vmSpentTokens"facilities")", R"(vmSpentCash"research")"));

  Do({"click Close", "wait 1", "click #tokens", "wait 1", "click #row0/buy", "wait 0.5", "click Buy"});
  WaitForMainView();
  spendings();
  Do({"click Car Research", "wait 0.5", "click Hurry", "wait 0.5"});  // the project still runs
  EXPECT_THAT(spendings(), testing::ElementsAre(R"(vmSpentTokens"research")", R"(vmSpentTokensIAP"research")"));
}

}  // namespace
}  // namespace pitwall

namespace pitwall {
namespace {

class OfferGameTest : public OffersGameTest {
 protected:
  /// Asks for an offer with the hub's button, and adds what its cards show to what is held now.
  Holdings OpenOffer() {
    Do("click #showOffer");
    WaitFor("Offer");
    Holdings expected = Holdings::Now();
    for (const UIOfferRow* row : FindAll<UIOfferRow>()) expected.AddShown(*row);
    return expected;
  }

  static void OfferTaken(int converted = 1) {
    PlayerData& player = ManagementData::Player();
    player.offersConverted = converted;
  }
};

TEST_F(OfferGameTest, ACashOfferFromTheBackendIsBoughtOrSkipped) {
  Set("targeted_offer", "global:offer.weekend-special");
  StartOnHub();
  Holdings expected = OpenOffer();
  EXPECT_EQ(ManagementData::Player().offersViewed, 1);
  EXPECT_THAT(Do("ui")["texts"], testing::Contains("Weekend special"));
  expected.cash -= 40000;
  // Paid for: closing the view during the reveal grants the rest at once.
  Do({"click #buyButton", "wait 0.8", "key Escape"});
  WaitForMainView();
  expected.ExpectEq(Holdings::Now());
  EXPECT_EQ(ManagementData::Player().offersConverted, 1);
  EXPECT_FALSE(Find<OfferManager>()->HasTargetedOffer());

  // Too dear: the cash shop opens over the offer, which stays until it is skipped.
  StartOnHub(true, [] { ManagementData::Currencies().SoftCurrency.SetUnitAmount(39999); });
  const Holdings before = Holdings::Now();
  OpenOffer();
  Do({"click #buyButton", "wait 0.5"});
  EXPECT_TRUE(FindObject("Shop"));
  EXPECT_EQ(UIPurchaseCurrencyManager::State().showTab, UIPurchaseCurrencyManager::kCashTab);
  Do({"click Close", "wait 0.5"});
  EXPECT_TRUE(game->CanClick("#buyButton"));
  // Back leaves the offer held, and the hub opens it again.
  Do({"key Escape", "wait 0.5"});
  EXPECT_TRUE(Find<OfferManager>()->HasTargetedOffer());
  EXPECT_TRUE(game->CanClick("#buyButton"));
  EXPECT_EQ(ManagementData::Player().offersViewed, 2);
  Do("click No thanks");
  WaitForMainView();
  before.ExpectEq(Holdings::Now());
  EXPECT_EQ(ManagementData::Player().offersConverted, 0);
}

TEST_F(OfferGameTest, TheFirstOfferIsAGift) {
  StartOnHub();
  Holdings expected = OpenOffer();
  EXPECT_TRUE(game->CanClick("Claim"));
  Do("click Claim");
  WaitForMainView();
  expected.ExpectEq(Holdings::Now());
  EXPECT_EQ(ManagementData::Player().offersConverted, 1);
  EXPECT_EQ(ManagementData::Player().offersConvertedPaid, 0);
}

TEST_F(OfferGameTest, ATokenOfferIsBoughtOrSkippedWhenUnaffordable) {
  const auto broke = [] {
    OfferTaken();
    for (int turn = 0; turn < 10; ++turn) ManagementData::Season().NextTurn();
    ManagementData::Currencies().SoftCurrency.SetUnitAmount(4000);
  };
  StartOnHub(true, broke);
  Holdings expected = OpenOffer();
  expected.tokens -= 25;
  Do("click #buyButton");
  WaitForMainView();
  expected.ExpectEq(Holdings::Now());

  StartOnHub(true, [&] {
    broke();
    ManagementData::Currencies().HardCurrency.SetUnitAmount(24);
  });
  const Holdings before = Holdings::Now();
  OpenOffer();
  Do({"click #buyButton", "wait 0.5"});
  EXPECT_TRUE(FindObject("Shop"));
  EXPECT_TRUE(FindObject("Offer"));
  EXPECT_EQ(UIPurchaseCurrencyManager::State().showTab, UIPurchaseCurrencyManager::kTokensTab);
  Do({"click Close", "click No thanks"});
  WaitForMainView();
  before.ExpectEq(Holdings::Now());
  EXPECT_EQ(ManagementData::Player().offersConverted, 1);
  EXPECT_TRUE(ManagementData::Player().GetOfferTimer().IsRunning());
}

TEST_F(OfferGameTest, TheScreensFitInEitherLanguage) {
  Set("rewarded_ads", "true");
  for (const char* language : {"de", "en"}) {
    SCOPED_TRACE(language);
    options.app.language = language;
    StartOnHub(true, [] { OfferTaken(); });
    // Fitting, and in the player's language: the store's packs too.
    const auto fits = [&] { EXPECT_THAT(ScreenProblems(), testing::IsEmpty()); };
    Do({"click #cash", "wait 1"});
    for (const char* tab : {"#tabTokens", "#tabOffers", "#tabCash"}) {
      Do({fmt::format("click {}", tab), "wait 0.5"});
      fits();
    }
    Do({"click #row0/buy", "wait 0.5"});
    fits();
    Do({"click #decline", "wait 0.5", "click #showOffer"});
    WaitFor("Offer");
    fits();
    Do({"click #buyButton", "wait 0.5", "click #buy", "wait 8", "clock 86400"});
    WaitFor("daily");
    // Until the banner of the day's notification has gone.
    Do("wait 6");
    fits();
    Do({"click #claimDaily", "click #card1", "wait 1"});
    fits();
    Do({"click #video", "wait 1.5"});
    fits();
  }
}

TEST_F(OfferGameTest, TheShopsSpecialOffersLeadToTheTargetedOffer) {
  StartOnHub(true, [] { OfferTaken(); });
  const Holdings before = Holdings::Now();
  Do({"click #tokens", "wait 1", "click Special offers", "wait 0.5", "click #row0/buy"});
  WaitFor("Offer");
  EXPECT_FALSE(FindObject("Shop"));
  EXPECT_FALSE(FindObject("StoreConfirm"));
  before.ExpectEq(Holdings::Now());
  EXPECT_EQ(ManagementData::Player().completedTransactions, 0);
}

TEST_F(OfferGameTest, ARealMoneyOfferIsPaidThroughTheStore) {
  StartOnHub(true, [] { OfferTaken(); });
  Holdings expected = OpenOffer();
  EXPECT_THAT(Do("ui")["texts"], testing::Contains("$ 4.99"));
  const Holdings before = Holdings::Now();
  Do({"click #buyButton", "wait 0.5", "click Decline", "wait 0.5"});
  before.ExpectEq(Holdings::Now());
  // Back while the store asks is the store's: it declines, and the offer is still there to buy.
  Do({"click #buyButton", "wait 0.5", "key Escape", "wait 1"});
  EXPECT_FALSE(FindObject("StoreConfirm"));
  EXPECT_TRUE(FindObject("Offer"));
  before.ExpectEq(Holdings::Now());
  // Killed during the reveal: all that the offer shows was granted and saved when the store said yes.
  Do({"click #buyButton", "wait 0.5", "click Buy", "wait 0.6"});
  ASSERT_TRUE(FindObject("Offer")) << "still revealing";
  KillLeavingTheFiles();
  StartOnHub(false);
  expected.ExpectEq(Holdings::Now());
  const PlayerData& player = ManagementData::Player();
  EXPECT_EQ(player.completedTransactions, 1);
  EXPECT_EQ(player.highestPayment, 5);
  EXPECT_EQ(player.offersConvertedPaid, 1);
  EXPECT_FALSE(Find<OfferManager>()->HasTargetedOffer());
}

TEST_F(OfferGameTest, AGiftClaimedAndKilledDuringItsRevealIsKept) {
  StartOnHub();
  const Holdings expected = OpenOffer();
  Do({"click Claim", "wait 0.6"});
  ASSERT_TRUE(FindObject("Offer")) << "still revealing";
  KillLeavingTheFiles();
  StartOnHub(false);
  expected.ExpectEq(Holdings::Now());
  EXPECT_EQ(ManagementData::Player().offersConverted, 1);
}

}  // namespace
}  // namespace pitwall
