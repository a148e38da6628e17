#include "engine/device/sensors.h"
#include "engine/render/camera.h"
#include "engine/render/xr.h"
#include "engine/scene/world.h"
#include "engine/ui/text_input.h"
#include "framework/boot/startup_ui.h"
#include "game_test.h"
#include "race/sim/race_manager.h"
#include "vr_input/input/universal_standalone_input_module.h"
#include "vr_input/stereo/duvo_controller.h"
#include "vr_input/vr/universal_vr_viewer.h"
#include "vr_input/vr/vr_system.h"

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

TEST_F(GameTest, AfterAClickTheFocusGoesToWhatTookThePlaceOfItsControl) {
  options.app.launch = {.profile = "desktop"};
  Start();
  Do({"wait scene main_menu", "click #agree", "click #ok", "wait 0.5"});
  const Json focus = Do("ui")["focus"];
  ASSERT_TRUE(focus.is_string());
  EXPECT_TRUE(game->CanClick("#" + focus.get<std::string>())) << focus;
  // The form's field takes what is typed before it is clicked.
  Do({"click #email", "wait 0.5", "type me@example.org"});
  EXPECT_EQ(Do("ui")["focus"], "address");
  EXPECT_EQ(FindObject("address")->Get<TextInput>()->Value(), "me@example.org");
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

TEST_F(GameTest, InAHeadsetTheChosenViewsButtonStaysUnderTheReticle) {
  // The race's views see through cameras of different angles, and the orthographic map through none; the interface
  // hangs where it is in the world whichever of them draws.
  for (const char* profile : {"phone-vr", "phone-vr-lens"}) {
    SCOPED_TRACE(profile);
    options.app.launch = {.profile = profile, .startScene = "selvane"};
    Start();
    Do("wait scene selvane");
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanClick("#startQuali"); }, "qualifying", 600));
    Do("gaze 2.5 #startQuali");
    for (const auto& [button, view] :
         {std::pair("#camMap", "map"), std::pair("#camTV", "tv"), std::pair("#camTiming", "timing"),
          std::pair("#camMap", "map"), std::pair("#camOnboard", "onboard"), std::pair("#camTV", "tv")}) {
      SCOPED_TRACE(button);
      ASSERT_TRUE(game->WaitUntil([&] { return game->CanClick(button); }, button, 600));
      Do({fmt::format("gaze 2.5 {}", button), "wait 0.5"});
      EXPECT_NE(FindObject(view), nullptr);
      // Its picture fills each eye, with no flat band where the strip of the car panels lies on a flat screen.
      const Camera* camera = Zephron::VRSystem::GetVRCamera();
      ASSERT_NE(camera, nullptr);
      EXPECT_EQ(camera->viewport, Vec4(0, 0, 1, 1));
      const auto* gaze = Find<Zephron::UniversalStandaloneInputModule>();
      ASSERT_NE(gaze, nullptr);
      const Control* looked = gaze->CurrentRaycast.GetControl();
      EXPECT_EQ(looked ? "#" + looked->GetObject().name : "nothing", std::string(button));
    }
    game.reset();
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

  // A mouse drag turns the head as fast as the hand moves: the interface goes along with it.
  const float middle = static_cast<float>(Slot<pitwall::Device>().screenSize.y) / 2;
  const auto drag = [&](std::initializer_list<float> xs) {
    for (const float x : xs) {
      Slot<Input>().Push(PointerEvent{{x, middle}, true});
      game->Step();
    }
    Slot<Input>().Push(PointerEvent{{*std::rbegin(xs), middle}, false});
    Do("wait 0.1");
  };
  drag({640, 660, 690});
  EXPECT_NEAR(Slot<XR>().interfaceShift.x, 50, 3);
  Slot<Sensors>().SetEmulatedView({0, 0});
  Do("wait 0.1");

  // A swipe to the right from the window's edge brings the menu in over both eyes, and turns nothing; a touch there
  // chooses.
  EXPECT_FALSE(game->CanClick("#cardboard"));
  drag({40, 200, 400});
  EXPECT_EQ(Slot<XR>().interfaceShift, Vec2(0));
  Do({"wait 0.5", "click #cardboard"});
  EXPECT_EQ(rig->deviceConfig.deviceName, Zephron::Device::CARDBOARD);
  EXPECT_TRUE(rig->deviceConfig.enableBarrelDistortion);

  // The interface spans the eyes' angle, so it turns with the head as the world that they see does: what lay straight
  // ahead lies in the eye just where the interface's own middle is drawn.
  Slot<Sensors>().SetEmulatedView({0, 20});
  Do("wait 0.1");
  const Object& head = *rig->head;
  const Camera& eye = *rig->GetCameras()[0];
  const std::optional<Vec2> ahead = eye.WorldToScreenPoint(head.Position() + kForward * 1000.0f);
  ASSERT_TRUE(ahead);
  const Rect picture = eye.PixelRect();
  const Vec2 seen = (*ahead - picture.Centre()) / picture.Size() * Vec2(Slot<XR>().interfaceSize);
  EXPECT_LT(seen.x, -100);
  EXPECT_NEAR(Slot<XR>().interfaceShift.x, seen.x, 2);
  Slot<Sensors>().SetEmulatedView({0, 0});

  // The rest goes on by gaze as before, in the headset that the player chose, scene after scene.
  Do({"gaze 2.5 #agree", "gaze 2.5 #ok", "wait text START", "gaze 2.5 #play", "wait scene new-season", "wait 1"});
  rig = Find<Zephron::DUVOController>();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->deviceConfig.deviceName, Zephron::Device::CARDBOARD);
  EXPECT_EQ(Zephron::DUVOCamera::deviceConfig.deviceName, Zephron::Device::CARDBOARD);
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
