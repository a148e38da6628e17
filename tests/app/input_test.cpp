#include "engine/render/xr.h"
#include "engine/scene/world.h"
#include "framework/boot/startup_ui.h"
#include "game_test.h"
#include "race/sim/race_manager.h"
#include "vr_input/stereo/duvo_controller.h"
#include "vr_input/vr/universal_vr_viewer.h"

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

TEST_F(GameTest, TypingKeepsSpaceInTheFieldAndTheArrowsStillTakeTheFocusOut) {
  options.app.launch = {.startScene = "showcase"};
  Start();
  Do({"wait scene showcase", "wait 0.5", "click Options", "wait 0.5", "click #team", "type ab", "key Space"});
  EXPECT_EQ(Do("ui")["focus"], "team");
  Do({"key Down", "wait 0.3"});
  EXPECT_EQ(Do("ui")["focus"], "volume");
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

TEST_F(GameTest, GazeAloneGetsFromTheMenuToARunningRaceInEitherHeadset) {
  for (const char* profile : {"phone-vr", "phone-vr-lens"}) {
    SCOPED_TRACE(profile);
    options.app.launch = {.profile = profile};
    Start();
    const auto look = [&](std::string_view target) {
      ASSERT_TRUE(game->WaitUntil([&] { return game->CanClick(target); }, target, 600)) << Do("ui").dump();
      Do(fmt::format("gaze 2.5 {}", target));
    };
    Do("wait scene main_menu");
    ASSERT_TRUE(Slot<XR>().ShowsInterfaceToEyes());
    for (const std::string_view target : {"#agree", "#ok", "#play", "#row0/start", "#begin", "#main/race"})
      look(target);
    ASSERT_TRUE(game->WaitUntil([] { return Find<RaceManager>() != nullptr; }, "the track"));
    for (const std::string_view target : {"#startQuali", "#speed3", "#endQuali", "#startRace"}) look(target);
    Do("wait 5");
    const RaceManager& weekend = *Find<RaceManager>();
    EXPECT_TRUE(weekend.InRaceMode());
    EXPECT_GT(Do("race")["time"].get<float>(), 0);
    EXPECT_FALSE(weekend.IsRaceFinished());
    EXPECT_THAT(log.Lines(LogLevel::Error), testing::IsEmpty());
    // The next headset starts a new career.
    game.reset();
    std::filesystem::remove_all(dataFolder.Path());
    std::filesystem::create_directory(dataFolder.Path());
  }
}

TEST_F(GameTest, TheLensRigShowsEachEyeUnderItsLensAndItsMenuChoosesTheHeadset) {
  options.app.launch = {.profile = "phone-vr-lens"};
  Start();
  Do({"wait scene main_menu", "wait 1"});
  auto* rig = Find<Zephron::DUVOController>();
  ASSERT_NE(rig, nullptr);
  ASSERT_TRUE(Slot<XR>().ShowsInterfaceToEyes());
  EXPECT_FALSE(Slot<XR>().IsStereo()) << "the engine's device draws nothing here";
  // The window passes for a phone, about twice as wide as the lenses are apart.
  EXPECT_NEAR(rig->deviceConfig.Width(), 2 * rig->deviceConfig.IPD, 12);
  EXPECT_EQ(rig->deviceConfig.deviceName, Zephron::Device::DEFAULT);

  // A swipe to the right from the window's edge brings the menu in over both eyes; a touch there chooses.
  EXPECT_FALSE(game->CanClick("#cardboard"));
  const float middle = static_cast<float>(Slot<pitwall::Device>().screenSize.y) / 2;
  for (const auto& [x, down] : {std::pair(40.0f, true), std::pair(400.0f, false)}) {
    Slot<Input>().Push(PointerEvent{{x, middle}, down, true});
    game->Step();
  }
  Do({"wait 0.5", "click #cardboard"});
  EXPECT_EQ(rig->deviceConfig.deviceName, Zephron::Device::CARDBOARD);
  EXPECT_TRUE(rig->deviceConfig.enableBarrelDistortion);
  // The rest goes on by gaze as before.
  Do({"gaze 2.5 #agree", "gaze 2.5 #ok"});
  Do("wait text START");
}

TEST_F(GameTest, InAHeadsetTheStartMessageHangsInFrontOfTheViewerAndIsConfirmedByGaze) {
  for (const char* profile : {"phone-vr", "phone-vr-lens"}) {
    SCOPED_TRACE(profile);
    options.app.launch = {.profile = profile, .variables = {{"zp_msg_text", "Mind the kerbs"}}};
    Start();
    Do("wait text Mind the kerbs");
    const auto* screen = Find<Zephron::StartupUI>();
    ASSERT_NE(screen, nullptr);
    const Object* viewer = screen->GetObject().Parent();
    ASSERT_NE(viewer, nullptr);
    EXPECT_NE(viewer->Get<Zephron::UniversalVRViewer>(), nullptr) << viewer->Path();
    EXPECT_EQ(screen->GetObject().LocalPosition(), Vec3(0, 0, 600));
    Do({"gaze 2.5 OK", "wait scene main_menu"});
  }
}

}  // namespace
}  // namespace pitwall
