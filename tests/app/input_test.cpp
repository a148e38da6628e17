#include "engine/render/xr.h"
#include "engine/scene/world.h"
#include "game_test.h"
#include "race/sim/race_manager.h"

namespace pitwall {
namespace {

TEST_F(GameTest, AControllerAloneMovesTheFocusAndPressesOnATelevision) {
  options.app.launch = {.profile = "tv", .startScene = "showcase"};
  Start();
  Do({"wait scene showcase", "wait 0.5"});
  const auto focus = [&] { return Do("ui")["focus"]; };
  EXPECT_FALSE(focus().is_null());
  Do({"pad DpDown", "pad DpDown", "pad DpRight", "wait 0.2"});
  EXPECT_EQ(focus(), "Button");
  Do({"pad DpUp", "pad A", "wait 0.5"});
  EXPECT_TRUE(IsTextShown("Team name"));
  // Back closes nothing here, but reads through the input service without a fault.
  Do({"pad B", "wait 0.2"});
  EXPECT_THAT(log.Lines(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(GameTest, GazeAloneSelectsInAHeadset) {
  options.app.launch = {.profile = "phone-vr", .startScene = "showcase"};
  Start();
  Do({"wait scene showcase", "wait 0.5"});
  EXPECT_TRUE(Slot<XR>().IsStereo());
  // A glance is not enough; the full dwell selects.
  Do("gaze 1 Options");
  EXPECT_FALSE(IsTextShown("Team name"));
  Do("gaze 1.5 Options");
  EXPECT_TRUE(IsTextShown("Team name"));
  EXPECT_THAT(log.Lines(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(GameTest, OnceAControllerIsUsedAHeadsetSelectsWhatIsLookedAtWithATap) {
  options.app.launch = {.profile = "phone-vr", .startScene = "showcase"};
  Start();
  Do({"wait scene showcase", "wait 0.5", "pad DpDown"});
  Do("gaze 2.5 Options");
  EXPECT_FALSE(IsTextShown("Team name"));
  // A click looks at the control and taps, wherever the finger is.
  Do("click Options");
  EXPECT_TRUE(IsTextShown("Team name"));
}

TEST_F(GameTest, GazeAloneGetsFromTheMenuToARunningRace) {
  options.app.launch = {.profile = "phone-vr"};
  Start();
  const auto look = [&](std::string_view target) {
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanClick(target); }, target, 600)) << Do("ui").dump();
    Do(fmt::format("gaze 2.5 {}", target));
  };
  Do("wait scene main_menu");
  ASSERT_TRUE(Slot<XR>().IsStereo());
  for (const std::string_view target : {"#agree", "#ok", "#play", "#row0/start", "#begin", "#main/race"}) look(target);
  ASSERT_TRUE(game->WaitUntil([] { return Find<RaceManager>() != nullptr; }, "the track"));
  for (const std::string_view target : {"#startQuali", "#speed3", "#endQuali", "#startRace"}) look(target);
  Do("wait 5");
  const RaceManager& weekend = *Find<RaceManager>();
  EXPECT_TRUE(weekend.InRaceMode());
  EXPECT_GT(Do("race")["time"].get<float>(), 0);
  EXPECT_FALSE(weekend.IsRaceFinished());
}

}  // namespace
}  // namespace pitwall
