/*
 * Runs the shipped track files and a table of altered tracks through the same reader. The first
 * test walks the samples and waypoints of each layout that was read; the second expects a refusal
 * and matches its message. TrackWith supplies the fields around the corners, so a case shows only
 * what it changes.
 */
#include <gmock/gmock.h>

#include "bake/track/layout.h"
#include "engine/core/files.h"

namespace pitwall {
namespace {

// The laps go in unquoted, so a caller can pass "ten" with its quotes to get a JSON string.
// Doubled braces stand for single ones in the format.
std::string TrackWith(std::string_view corners, std::string_view laps = "10") {
  return fmt::format(R"({{"name": "Test", "theme": "forest", "laps": {}, "chanceRain": 0.1, "width": 16,
                         "pitSide": "right", "pitLane": "short", "corners": [{}]}})",
                     laps, corners);
}

TEST(TrackLayout, EveryCircuitHasALineOnTheRoadAndWaypointsInOrder) {
  int circuits = 0;
  for (const auto& file : std::filesystem::directory_iterator(InstallFolder() / "content/tracks")) {
    SCOPED_TRACE(file.path());
    const Result<TrackLayout> layout = ReadTrackLayout(*ReadFile(file.path()), file.path().string());
    ASSERT_TRUE(layout) << layout.error().message;
    ++circuits;

    for (int i = 0; i < layout->Count(); ++i) {
      const TrackSample& sample = layout->Sample(i);
      // The last pass compares with Sample(Count()), so the spacing has to hold across the join of
      // the lap too.
      ASSERT_NEAR(glm::distance(sample.centre, layout->Sample(i + 1).centre), layout->spacing, 0.01f) << i;
      ASSERT_LT(std::abs(sample.line), sample.halfWidth - 2) << i;
      ASSERT_LT(std::abs(sample.line - layout->Sample(i + 1).line), 1.2f) << i;
      for (const Verge& verge : sample.verges) ASSERT_GT(verge.barrier, std::max(verge.gravel, kKerbWidth)) << i;
    }
    EXPECT_EQ(layout->waypoints.front().sample, 0);
    EXPECT_TRUE(std::ranges::is_sorted(layout->waypoints, {}, &LayoutWaypoint::sample));
    EXPECT_EQ(std::ranges::count(layout->waypoints, true, &LayoutWaypoint::isSector), 3);
    // The entry is added to the lap's length: with an entry of -200 on a lap of 5000, the last
    // waypoint must come before 4800.
    EXPECT_LT(layout->waypoints.back().sample * layout->spacing, layout->Count() * layout->spacing + layout->pit.entry);
  }
  EXPECT_GE(circuits, 8);
}

TEST(TrackLayout, RefusesWhatCannotBeRacedAndSaysWhere) {
  // This track must be accepted, or the refusals below would prove nothing about what they alter.
  constexpr std::string_view kRectangle = "[500,0,30], [500,-300,30], [0,-300,30], [0,0,30]";
  ASSERT_TRUE(ReadTrackLayout(TrackWith(kRectangle), "test.json"));

  // The messages are regular expressions, so "2." stands for 20 to 29. A right-angled corner of
  // radius 30 uses up 30 of each side, which leaves 240 of a side of 300. Radii of 30 and 290 need
  // 320 on that side, 20 too many.
  const std::pair<std::string, std::string_view> cases[] = {
      {TrackWith("[500,0,30], [500,-200,30], [100,-400,30], [400,-400,30], [0,-200,30], [0,0,30]"),
       "test.json: the track crosses itself at \\(25., -32.\\), near corner"},
      {TrackWith("[300,0,30], [300,-300,30], [0,-300,30], [0,0,30]"),
       "pit lane does not fit: the straight from corner 4 to corner 1 is 240 long"},
      {TrackWith("[500,0,20], [500,-50,20], [0,-50,20], [0,0,20]"),
       "pit lane does not fit: the track is in its way at"},
      {TrackWith("[700,0,30], [700,-400,30], [0,-400,30], [0,0,170]"), "the last corner is too fast"},
      {TrackWith("[500,0,30], [500,-300,290], [0,-300,30], [0,0,30]"), "corners 1 and 2 are 2. too close"},
      {TrackWith("[500,0,30], [500,-300,5], [0,-300,30], [0,0,30]"), "corner 2 needs a radius"},
      {TrackWith("[500,0,30], [500,0,30], [0,-300,30], [0,0,30]"), "corner 1 lies on its neighbour"},
      {TrackWith("[500,0,30], [500,-300], [0,-300,30]"), "corner 2 must be"},
      {TrackWith(kRectangle, "\"ten\""), "\"laps\" must be a number"},
      {"[]", "a track is a JSON object"},
  };
  for (const auto& [json, message] : cases) {
    const Result<TrackLayout> layout = ReadTrackLayout(json, "test.json");
    ASSERT_FALSE(layout) << message;
    EXPECT_THAT(layout.error().message, testing::ContainsRegex(std::string(message)));
  }
}

}  // namespace
}  // namespace pitwall
