/*
 * Checks how OfferRootData reads and writes its JSON: which keys it takes, which texts it refuses,
 * and whether an exported text reads back the same. JsonImport is also called on roots that
 * already hold offers, so the tests pin down what becomes of those when an import succeeds and
 * when it fails. Each test builds its own root and shares no state with the others.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "offers/offer_root_data.h"

namespace pitwall {
namespace {

using PaymentMethod = OfferRootData::PaymentMethod;
using ContentType = OfferRootData::ContentType;

TEST(OfferRecords, ReadWhatTheTextHasAndKeepTheDefaultsForTheRest) {
  OfferRootData root;
  ASSERT_TRUE(root.JsonImport(R"({"offersID": "weekend", "unknown": 1, "offers": [
      {"offerID": "a", "paymentMethod": 2, "paymentPrice": 25, "groupID": "ignored",
       "offerContent": [{"contentType": 2, "amountLow": 10, "amountHigh": 50, "amount": 99},
                        {"skills": [{"resourceID": "Grip", "amountLow": 1, "amountHigh": 2}], "visible": false}]}]})"));
  EXPECT_EQ(root.offersID, "weekend");
  ASSERT_EQ(root.offers.size(), 1);
  const OfferRootData::Offer& offer = root.offers[0];
  EXPECT_EQ(offer.paymentMethod, PaymentMethod::Tokens);
  EXPECT_EQ(offer.paymentPrice, 25);
  // The text does give a groupID, and an amount of 99 in the first content; the import must pass
  // over both and leave the defaults.
  EXPECT_EQ(offer.groupID, "");
  // An ASSERT, because the lines below index into the list and must not run on a shorter one.
  ASSERT_EQ(offer.offerContent.size(), 2);
  EXPECT_EQ(offer.offerContent[0].contentType, ContentType::Cash);
  EXPECT_TRUE(offer.offerContent[0].visible);
  EXPECT_EQ(offer.offerContent[0].amount, 0);
  EXPECT_THAT(offer.offerContent[0].skills, testing::IsEmpty());
  EXPECT_EQ(offer.offerContent[1].contentType, ContentType::CarUpgrade);
  EXPECT_FALSE(offer.offerContent[1].visible);
  EXPECT_EQ(offer.offerContent[1].skills.at(0).resourceID, "Grip");

  // A second text replaces the offers of the first; one without offers leaves none.
  ASSERT_TRUE(root.JsonImport(R"({"offers": [{"offerID": "b"}]})"));
  ASSERT_EQ(root.offers.size(), 1);
  EXPECT_EQ(root.offers[0].offerID, "b");
  ASSERT_TRUE(root.JsonImport(R"({"offersID": "empty"})"));
  EXPECT_THAT(root.offers, testing::IsEmpty());
}

TEST(OfferRecords, RefuseOffersThatCannotBePaidOrGranted) {
  // The large numbers are chosen for what a careless cast makes of them: 4294967297 is 2^32 + 1
  // and would shrink to 1, a valid method, while 2147483648 is one more than a 32-bit int holds
  // and 1e39 is beyond a float.
  for (const char* text : {
           R"({"offers": [{"paymentMethod": 4}]})",
           R"({"offers": [{"paymentMethod": -1}]})",
           R"({"offers": [{"paymentPrice": -5, "paymentMethod": 1}]})",
           R"({"offers": [{"offerContent": [{"contentType": 3}]}]})",
           R"({"offers": [{"offerContent": [{"contentType": 2, "amountLow": -100}]}]})",
           R"({"offers": [{"offerContent": [{"skills": [{"resourceID": "Grip", "amountHigh": -1.5}]}]}]})",
           R"({"offers": [{"paymentPrice": "lots"}]})",
           // Numbers that the fields cannot hold, which must not wrap around into valid ones.
           R"({"offers": [{"paymentPrice": 1e51}]})",
           R"({"offers": [{"paymentMethod": 4294967297}]})",
           R"({"offers": [{"paymentMethod": 18446744073709551615}]})",
           R"({"offers": [{"offerContent": [{"amountHigh": 2147483648}]}]})",
           R"({"offers": [{"offerContent": [{"skills": [{"amountHigh": 1e39}]}]}]})",
           R"({"offers": {"offerID": "not a list"}})",
           R"([1, 2])",
           R"({"offers": [)",
       }) {
    SCOPED_TRACE(text);
    OfferRootData root;
    // Gives the failed import something to clear; on a fresh root the list would be empty whatever
    // JsonImport did.
    root.AddOffer("kept?", "", "", "", PaymentMethod::Free, 0, false);
    EXPECT_FALSE(root.JsonImport(text));
    EXPECT_THAT(root.offers, testing::IsEmpty());
  }
}

TEST(OfferRecords, ComeBackFromTheirOwnText) {
  Random random(3);
  OfferRootData root;
  root.offersID = "sm_test";
  root.generator = "smart1";
  OfferRootData::Offer& offer = root.AddOfferIAP("sm_test_1", "vurid", "T", "S", "id20");
  offer.AddContent(ContentType::Tokens, 5, 5, false);
  // With both bounds at 2.5 the amount must be 2.5 whatever the generator draws, so the check does
  // not hang on the seed.
  const OfferRootData::OfferContentSkill& skill =
      offer.AddContent(ContentType::CarUpgrade, 0, 0, true).AddSkill("Reliability", 2.5f, 2.5f, true, random);
  EXPECT_EQ(skill.amount, 2.5f);

  OfferRootData copy;
  ASSERT_TRUE(copy.JsonImport(root.JsonExport()));
  // Equal texts cannot reveal a field that the export leaves out, as it would be absent from both;
  // the checks below look at the copy itself.
  EXPECT_EQ(copy.JsonExport(), root.JsonExport());
  EXPECT_EQ(copy.offers.at(0).paymentMethod, PaymentMethod::IAP);
  EXPECT_EQ(copy.offers[0].iapPrice, "id20");
  EXPECT_FALSE(copy.offers[0].allowRewardedAds);
  EXPECT_EQ(copy.offers[0].offerContent[1].skills.at(0).amountHigh, 2.5f);
}

}  // namespace
}  // namespace pitwall
