/*
 * Checks the core helpers one by one, without starting an engine: rotations and number conversion,
 * random draws, Unicode text, path checks, the JSON and XML parsers and the obscured value. Most
 * of the inputs sit at an edge where a simpler implementation would go wrong.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/obscured.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/xml.h"

namespace pitwall {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(Math, EulerAnglesAreLeftHandedAndRoundTrip) {
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
  EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
  // Angles come back within 0 to 360: 250 must not return as -110.
  EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 250, 310})), Vec3(20, 250, 310)), 1e-3f);
  // Straight up and straight down are parallel to the usual up vector, so a plain cross product
  // would give no sideways axis.
  for (const Vec3 forward : {Vec3(0.6f, 0, -0.8f), kUp, -kUp}) {
    EXPECT_LT(glm::distance(LookRotation(forward) * kForward, forward), 1e-5f);
  }
}

// A bare cast of an out-of-range float or NaN to int is undefined in C++. In range, the fraction
// is cut towards zero.
TEST(Math, ConversionsSaturate) {
  EXPECT_EQ(Saturate(3e10), INT_MAX);
  EXPECT_EQ(Saturate(-3e10), INT_MIN);
  EXPECT_EQ(Saturate(NAN), 0);
  EXPECT_EQ(Saturate(-1.9), -1);
}

TEST(Random, ACopyRestoresTheSequenceAndTheUpperIntegerIsExcluded) {
  Random random(7);
  // The copy carries the generator's state, so both must draw the same numbers in step.
  Random saved = random;
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int draw = random.Range(-1, 2);
    EXPECT_EQ(draw, saved.Range(-1, 2));
    seen.insert(draw);
  }
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
}

TEST(Strings, CaseAndLengthFollowCharactersNotBytes) {
  EXPECT_EQ(ToUpper("Straße für Łukáš"), "STRASSE FÜR ŁUKÁŠ");
  EXPECT_EQ(ToLower("ÉTÉ × Ž"), "été × ž");
  // Three characters here take 1 + 2 + 3 = 6 bytes.
  EXPECT_EQ(FirstCharacters("aé€b", 3), "aé€");
  // A lead byte with nothing after it becomes the replacement character.
  EXPECT_EQ(ToLower("a\xC3"), "a\uFFFD");
}

TEST(Files, PathsThatLeaveTheirFolderAreRecognised) {
  // Two dots inside a name are no step to the parent folder.
  EXPECT_TRUE(StaysInside("tracks/coast..zip"));
  for (const char* path : {"", "/etc/passwd", "../a", "a/../../b", "a\\..\\b"}) EXPECT_FALSE(StaysInside(path)) << path;
}

TEST(Parsers, BrokenAndBottomlessDocumentsAreErrors) {
  EXPECT_FALSE(ParseJson("{\"a\":"));
  // The brackets balance, so only their depth can be the reason to refuse; unbounded recursion
  // would exhaust the stack.
  EXPECT_FALSE(ParseJson(std::string(100000, '[') + std::string(100000, ']')));
  EXPECT_THAT(ParseXml("<a>\n<b>\n</a>", "feed").error().message, StartsWith("feed:3:"));
  EXPECT_FALSE(ParseXml("", "feed"));
}

TEST(Obscured, HoldsItsValueButNotItsBytes) {
  Obscured<int> cash = 250000;
  cash -= 1;
  EXPECT_EQ(cash, 249999);
  // The cast compiles only while the type is trivially copyable and as large as four ints.
  for (const int word : std::bit_cast<std::array<int, 4>>(cash)) EXPECT_NE(word, 249999);
  EXPECT_EQ(Obscured<std::string>("Mara").Get(), "Mara");
}

}  // namespace
}  // namespace pitwall
