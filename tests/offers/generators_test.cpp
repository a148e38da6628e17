/*
 * Checks which offers the generators make for a player's history and how they price them. Generate
 * builds an OfferGenerators around a history and the fixture's random source, then asks it by name
 * for a root. One test goes through the choice of root in a table, and the others look into single
 * roots: the free gift, deals priced by the player's cash, and deals for real money sized by their
 * tier. Drawn prices are checked by their range over many draws.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "offers/offer_generators.h"
#include "support/career_test.h"

namespace pitwall {
namespace {

using Prediction = OfferHistory::Prediction;
using PaymentMethod = OfferRootData::PaymentMethod;

class GeneratorsTest : public CareerTest {
 protected:
  OfferRootData Generate(const OfferHistory& history, std::string_view generator) {
    // The generators draw from the fixture's source, so each call goes on where the last one
    // stopped, and the fixed seed makes every run alike.
    return OfferGenerators{.history = history, .random = random}.Generate(generator);
  }
  Random random{7};
};

TEST_F(GeneratorsTest, PickTheRootsByThePlayersHistory) {
  // Stands for a player who took one offer and never paid. It goes with a generator name that does
  // not exist, to show that smart1 steps in.
  const OfferHistory taken{.offersConverted = 1, .turn = 10, .cash = 100000};
  // The one paid offer matches the one completed transaction. The smart-vc rows below change the
  // payment, the cash or the paid count, and each then ends at sm_p_carvc.
  const OfferHistory payer{.offersConverted = 2, .offersConvertedPaid = 1, .completedTransactions = 1, .cash = 1000};
  // Members that a row leaves out keep their defaults. Many rows sit on both sides of a limit:
  // turn 9 against 10, cash 4999 against 5000, tokens 100 against 101. For the step above the
  // level paid, 5 leads to pid10 and 10 to pid20. An unknown level counts as 20 and leads to
  // pid30, and 60 goes no higher than pid40.
  const struct {
    const char* generator;
    OfferHistory history;
    const char* root;
  } cases[] = {
      // A profile that never took an offer gets the gift, whatever else is true of it.
      {"smart", {.completedTransactions = 3, .highestPayment = 40, .turn = 50}, "sm_freeintro"},
      {"smart-vc", {.turn = 20, .cash = 1e7}, "sm_freeintro"},
      // smart1, never paid.
      {"smart", {.offersConverted = 1, .turn = 9}, "sm_u_start"},
      {"smart", {.offersConverted = 1, .prediction = Prediction::Maybe, .turn = 9}, "sm_m_start"},
      {"smart", {.offersConverted = 1, .turn = 10, .cash = 5000}, "sm_u_car"},
      {"smart", {.offersConverted = 1, .turn = 10, .cash = 4999}, "sm_u_cashfortokens"},
      {"smart", {.offersConverted = 1, .prediction = Prediction::Maybe, .turn = 10}, "sm_m_startb"},
      // smart1, paid before: one step above the level paid, 20 when unknown.
      {"smart",
       {.offersConverted = 1, .completedTransactions = 1, .highestPayment = 10, .cash = 1000},
       "sm_pid20_combi"},
      {"smart", {.offersConverted = 1, .completedTransactions = 1, .cash = 1000, .tokens = 101}, "sm_pid30_mil"},
      {"smart", {.offersConverted = 1, .completedTransactions = 1, .cash = 1000, .tokens = 100}, "sm_pid30_combi"},
      {"smart",
       {.offersConverted = 1, .completedTransactions = 1, .highestPayment = 5, .cash = 200000},
       "sm_pid10_car"},
      {"smart", {.offersConverted = 1, .completedTransactions = 1, .highestPayment = 60, .cash = 1e6}, "sm_pid40_car"},
      // smart-vc, never paid: the starter-pack window runs from turn 12 to 35.
      {"smart-vc", {.offersConverted = 1, .turn = 11}, "sm_u_carvc"},
      {"smart-vc", {.offersConverted = 1, .prediction = Prediction::Maybe, .turn = 11}, "sm_u_carvc"},
      {"smart-vc", {.offersConverted = 1, .turn = 12}, "sm_u_start"},
      {"smart-vc", {.offersConverted = 1, .turn = 35}, "sm_u_start"},
      {"smart-vc", {.offersConverted = 1, .prediction = Prediction::Maybe, .turn = 36}, "sm_m_startb"},
      {"smart-vc", {.offersConverted = 1, .turn = 36}, "sm_u_carvc"},
      // smart-vc, paid before.
      {"SMART-VC", payer, "sm_pid30_combi"},
      {"smart-vc", {.offersConverted = 1, .completedTransactions = 2}, "sm_p_carvc"},
      {"smart-vc",
       {.offersConverted = 2, .offersConvertedPaid = 1, .completedTransactions = 1, .highestPayment = 60},
       "sm_p_carvc"},
      {"smart-vc",
       {.offersConverted = 2, .offersConvertedPaid = 1, .completedTransactions = 1, .cash = 200000},
       "sm_p_carvc"},
      {"anything else", taken, "sm_u_car"},
  };
  for (const auto& [generator, history, root] : cases) {
    // Many rows differ in a single member, so a failure names the root that was expected.
    SCOPED_TRACE(root);
    const OfferRootData made = Generate(history, generator);
    EXPECT_EQ(made.offersID, root);
    // Names are matched without regard to case, and the root carries the generator that really
    // made it: "smart" and unknown names both come out as smart1.
    EXPECT_EQ(made.generator, ToLower(generator) == "smart-vc" ? "smart-vc" : "smart1");
    EXPECT_THAT(made.offers, testing::Not(testing::IsEmpty()));
  }
}

TEST_F(GeneratorsTest, GiveTheFreeIntroOneHiddenRowOfTokens) {
  // An empty history has no offer taken, which is what leads to the gift.
  const OfferRootData root = Generate({}, "smart");
  ASSERT_EQ(root.offers.size(), 1);
  const OfferRootData::Offer& offer = root.offers[0];
  EXPECT_EQ(offer.offerID, "sm_freeintro_all");
  EXPECT_EQ(offer.paymentMethod, PaymentMethod::Free);
  EXPECT_EQ(offer.character, "vurid");
  ASSERT_EQ(offer.offerContent.size(), 4);
  EXPECT_EQ(offer.offerContent[2].skills.at(0).resourceID, "Breaking");
  // The tokens are part of the offer although the row is not shown, so code that lists or pays the
  // contents has to tell the two apart.
  EXPECT_FALSE(offer.offerContent[3].visible);
  EXPECT_EQ(offer.offerContent[3].contentType, OfferRootData::ContentType::Tokens);
}

TEST_F(GeneratorsTest, PriceResearchDealsFromTheWallet) {
  // For smart-vc a wallet of 200000 gives prices from half of it up to just below one and a half
  // times. With 10000 the range is the one that 50000 would give, so small wallets do not make the
  // price drop further. The smart row starts at half of its 5000 too, but reaches almost three
  // times that.
  const struct {
    OfferHistory history;
    int low, high;
  } cases[] = {
      {{.offersConverted = 1, .turn = 10, .cash = 5000}, 2500, 14999},
      {{.offersConverted = 1, .turn = 11, .cash = 10000}, 25000, 74999},
      {{.offersConverted = 1, .turn = 11, .cash = 200000}, 100000, 299999},
  };
  for (const auto& [history, low, high] : cases) {
    // Each starts at the opposite end, so the first draw inside the range moves both.
    int lowest = high, highest = low;
    for (int draw = 0; draw < 400; ++draw) {
      // Turn 10 marks the row meant for smart; the other two go to smart-vc, whose starter-pack
      // window has not opened at turn 11.
      const OfferRootData root = Generate(history, history.turn == 10 ? "smart" : "smart-vc");
      ASSERT_EQ(root.offers.size(), 5);
      for (const OfferRootData::Offer& offer : root.offers) {
        EXPECT_EQ(offer.paymentMethod, PaymentMethod::Cash);
        // The five offers of a root share one price, so looking at the first is enough for the
        // range.
        EXPECT_EQ(offer.paymentPrice, root.offers[0].paymentPrice);
      }
      lowest = std::min(lowest, root.offers[0].paymentPrice);
      highest = std::max(highest, root.offers[0].paymentPrice);
    }
    EXPECT_GE(lowest, low);
    EXPECT_LE(highest, high);
    // Staying inside the range is not enough: the draws must also come close to both ends. In the
    // first row a tenth is 1249, so the lowest has to be under 3749 and the highest above 13750.
    // With 400 even draws a miss is out of the question in practice.
    EXPECT_LT(lowest, low + (high - low) / 10);
    EXPECT_GT(highest, high - (high - low) / 10);
  }
}

TEST_F(GeneratorsTest, SizeRealMoneyDealsByTheirTier) {
  const OfferRootData car = OfferGenerators{.history = {}, .random = random}.GenPaidCar(5, "smart1");
  ASSERT_EQ(car.offers.size(), 5);
  // About 3.03. The first offer gets this divided by 6.2 to 5.8 for each skill, which is roughly
  // 0.49 to 0.52.
  const double h = 100000 / 33000.0;
  for (const OfferRootData::Offer& offer : car.offers) {
    EXPECT_EQ(offer.paymentMethod, PaymentMethod::IAP);
    // The level of 5 is sold under id10 here, so the level passed in and the product do not share
    // a number.
    EXPECT_EQ(offer.iapPrice, "id10");
  }
  const OfferRootData::OfferContentSkill& all = car.offers[0].offerContent[0].skills[0];
  EXPECT_FLOAT_EQ(all.amountLow, static_cast<float>(h / 6.2));
  EXPECT_FLOAT_EQ(all.amountHigh, static_cast<float>(h / 5.8));
  EXPECT_EQ(car.offers[0].offerContent.back().amountHigh, 50);
  const OfferRootData::OfferContentSkill& focused = car.offers[1].offerContent[0].skills[0];
  // The focused offer puts far more into its skill: the same 3.03 divided by 1.2 and by 0.8.
  EXPECT_NEAR(focused.amountLow, 2.525, 0.001);
  EXPECT_NEAR(focused.amountHigh, 3.788, 0.001);

  const OfferRootData combi = OfferGenerators{.history = {}, .random = random}.GenPaidCombi(10, "smart1");
  ASSERT_EQ(combi.offers.size(), 2);
  EXPECT_EQ(combi.offers[0].offerContent[0].amountLow, 131250);
  EXPECT_EQ(combi.offers[0].offerContent[0].amountHigh, 157500);
  // The token range is the cash range of the first offer divided by 500 and cut to whole numbers:
  // 131250 gives 262.5 and so 262, and 157500 gives 315.
  EXPECT_EQ(combi.offers[1].offerContent[1].amountLow, 262);
  EXPECT_EQ(combi.offers[1].offerContent[1].amountHigh, 315);

  const OfferRootData top = OfferGenerators{.history = {}, .random = random}.GenPaidMillionaire(40, "smart1");
  EXPECT_EQ(top.offers.at(0).offerContent[0].amountLow, 1500000);
  // 15 ends at the product id10. The value on the next line is looked up by the full product name,
  // with its "offer_" in front.
  EXPECT_EQ(OfferGenerators::GetTargetPriceIAP(15), "id10");
  EXPECT_EQ(OfferGenerators::TokenValueFromIAP("offer_id5"), 50000);
}

}  // namespace
}  // namespace pitwall
