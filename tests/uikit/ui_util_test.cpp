/*
 * Checks the helpers that turn race times, gaps, amounts and names into what the interface shows.
 * Most tests are tables of inputs and exact texts. The portrait tests read generated pictures and
 * compare their ids, markup and single pixels.
 */
#include "uikit/ui_util.h"

#include <set>

#include "engine/assets/localisation.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"
#include "uikit/amounts.h"
#include "uikit/portraits.h"

namespace pitwall {
namespace {

using UIUtilTest = EngineTest;

TEST_F(UIUtilTest, RaceTimesAreCutToHundredths) {
  // Time is multiplied by the ratio first: 30.5 at 2 gives 61 seconds, 01:01:00. The rest is cut,
  // so 59.999 stays at 99 hundredths. The float 0.29f lies slightly below 0.29 and must still give
  // 29. Minutes run past 60: 6000 seconds are 100:00:00.
  const std::tuple<float, float, const char*> kCases[] = {
      {0, 2, "00:00:00"},       {61.237f, 1, "01:01:23"}, {30.5f, 2, "01:01:00"}, {3000, 2, "100:00:00"},
      {599.75f, 1, "09:59:75"}, {59.999f, 1, "00:59:99"}, {0.29f, 1, "00:00:29"}, {0.00005f, 1, "00:00:00"},
  };
  for (const auto& [t, ratio, text] : kCases) EXPECT_EQ(UIUtil::GetFormattedTime(t, ratio, false), text);
  EXPECT_EQ(UIUtil::GetFormattedTime(-3, 2, true), "-");
}

TEST_F(UIUtilTest, AGapComparesTheLastPointThatBothCarsPassed) {
  // The function is a template, so a type with just these members can stand for a car.
  struct Car {
    struct Record {
      float totalTime;
    };
    std::vector<Record> sectorHistory;
    bool HasStartedRace() const { return true; }
  };
  const Car ahead{{{10}, {20}, {30}}};
  const Car behind{{{11}, {21.25f}}};
  // Both cars have passed two points. The second gives 21.25 - 20 = 1.25, doubled by the ratio to
  // 2.5 seconds.
  EXPECT_EQ(UIUtil::GetTimeGapFormatted(&ahead, &behind, 2), "00:02:50");
  // Swapped, the gap is negative and has no reading.
  EXPECT_EQ(UIUtil::GetTimeGapFormatted(&behind, &ahead, 2), "-");
  // The type is written out because it cannot be deduced from nullptr.
  EXPECT_EQ(UIUtil::GetTimeGapFormatted<Car>(nullptr, &behind, 2), "-");
}

TEST_F(UIUtilTest, AmountsAreGroupedAsTheLanguageDoes) {
  // Rounding comes before sign and grouping: -0.4 loses its minus sign, and 999.5 gains a
  // separator.
  const std::pair<double, const char*> kCases[] = {
      {-0.4, "0"}, {-999, "-999"}, {999.5, "1,000"}, {-150000, "-150,000"}, {1234567, "1,234,567"}};
  for (const auto& [amount, text] : kCases) EXPECT_EQ(FormatAmount(amount), text);
  ASSERT_TRUE(Slot<Localisation>().SetLanguage("de"));
  EXPECT_EQ(FormatCash(250000), "$ 250.000");
}

TEST_F(UIUtilTest, ANameAlwaysHasTheSamePortrait) {
  // A copy of the generator's state, to show that making an id for a name does not disturb the
  // game's own random sequence.
  const Random before = Random::Game();
  const int id = UIUtil::CreateIconID(true, "AB");
  EXPECT_EQ(Random::Game(), before);
  // A name acts as a seed: from 197 the game's generator draws the same id that "AB" received.
  Random::Game().Seed(197);
  EXPECT_EQ(UIUtil::CreateRadomIconID(true), id);
  EXPECT_LT(UIUtil::CreateIconID(false, "Zoë"), 0);
}

TEST_F(UIUtilTest, PortraitsAreCompleteAndDiffer) {
  std::set<std::string> faces;
  // The steps go from -1 to 5 and so pass over 0, which has no portrait.
  for (int id = -499; id < 2000; id += 6) {
    const Result<std::string> svg = PortraitArchive().Read(PortraitArchive::PortraitPath(id));
    ASSERT_TRUE(svg) << svg.error().message;
    // A brace left in the picture would be a placeholder that was never filled.
    ASSERT_EQ(svg->find('{'), std::string::npos) << id;
    EXPECT_TRUE(faces.insert(*svg).second) << id;
  }
  // The ids next to the valid ranges, which are -499 to -1 and 1 to 1999.
  for (const int id : {0, 2000, -500}) EXPECT_EQ(UIUtil::LoadCharacterIcon(id), nullptr);
}

TEST_F(UIUtilTest, TheShirtOverlayCoversTheShirtAndNotTheFace) {
  const auto portrait = UIUtil::LoadCharacterIcon(-499);
  const auto shirt = UIUtil::LoadShirtOverlay(-499);
  ASSERT_TRUE(portrait && shirt);
  ASSERT_EQ(portrait->Size(), shirt->Size());
  // The portrait is opaque even in its corner, while the overlay is clear in the middle, where the
  // face is, and solid lower down.
  EXPECT_EQ(portrait->Source().At(0, 0).a, 255);
  EXPECT_EQ(shirt->Source().At(128, 128).a, 0);
  EXPECT_EQ(shirt->Source().At(100, 250), Picture::Pixel(255));
}

}  // namespace
}  // namespace pitwall
