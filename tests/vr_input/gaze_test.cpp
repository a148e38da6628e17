/*
 * Scripted input events and emulated views play against scenes built from XML, and the tests read
 * back the input module's mode, its fill and the focused control. In the gaze scenes a selection
 * runs a button's onClick, which activates a marker object, so a selection shows up as that object
 * being active. GazeTest's helpers load the scene and wait for stereo before they return, as a
 * dwell measured earlier would mean nothing. EasyUiSelectTest keeps starting the services apart
 * from opening a screen, so that a test can see what outlives a change of scene.
 */
#include "engine/device/sensors.h"
#include "engine/render/xr.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "vr_input/input/easy_ui_select.h"
#include "vr_input/input/gaze_crosshair.h"
#include "vr_input/input/universal_standalone_input_module.h"
#include "vr_input_test.h"

namespace pitwall {
namespace {

using namespace Zephron;
using Mode = UniversalStandaloneInputModule::GazeMode;

class GazeTest : public VRInputTest {
 protected:
  /// A headset build, with a button in the middle of the view that shows "#chosen" when it is selected.
  void StartHeadset(Json profile = Json::object(), bool interactable = true) {
    // The literal needs its own delimiter: onClick holds a closing bracket followed by a quote,
    // which would end a plain raw string.
    StartHeadsetWith(profile, fmt::format(R"xml(<Button name="target" anchor="Center" width="300" height="120"
      text="Look here" interactable="{}" onClick="#chosen.SetActive(true)"/>)xml",
                                          interactable));
  }

  /// The same, with `widgets` on the canvas.
  void StartHeadsetWith(Json profile, std::string_view widgets) {
    // Written after the caller's entries, so these two win over the same keys in `profile`; the
    // caller's own copy stays as it was.
    profile["vr"] = "SplitStereo";
    profile["enableVRAtStart"] = true;
    StartServices(profile, DeviceClass::Phone, true);
    LoadScene(fmt::format(R"xml(<Camera name="eye" tag="MainCamera"/>
      <Object name="chosen" active="false"/>
      <Canvas>{}</Canvas>)xml",
                          widgets));
    // Throws instead of asserting, because a fatal assertion in a helper returns from the helper
    // alone and the test would run on without stereo.
    if (!RunUntil([] { return Slot<XR>().IsStereo(); }, 1)) throw std::runtime_error("VR did not come on");
    RunFrames(2);
  }

  static bool Chosen() { return Named("chosen").IsActive(); }
  static UniversalStandaloneInputModule& Module() { return *Find<UniversalStandaloneInputModule>(); }

  // A touch pressed at `from` and released at `to`. Each event gets its own frame, and no move is
  // sent in between, so the distance is known only at the release.
  void Tap(Vec2 from, Vec2 to) {
    Push(PointerEvent{from, true, true});
    RunFrames();
    Push(PointerEvent{to, false, true});
    RunFrames();
  }
};

TEST_F(GazeTest, LookingForTheDwellTimeSelectsOnceUntilTheGazeReturns) {
  // With this entry false the mode is plain Gaze; left out, it is GazeIfNoController, as the
  // controller test below expects.
  StartHeadset({{"gazeSelectDisabledOnController", false}});
  EXPECT_EQ(Module().mode, Mode::Gaze);
  // One second fills between 0.3 and 0.7 of the dwell and 2.2 seconds complete it, so the waits
  // here leave slack on both sides instead of hitting the exact moment.
  RunSeconds(1);
  EXPECT_FALSE(Chosen());
  EXPECT_GT(Module().gazePercentage, 0.3f);
  EXPECT_LT(Module().gazePercentage, 0.7f);
  RunSeconds(1.2f);
  EXPECT_FLOAT_EQ(Module().gazePercentage, 1);
  EXPECT_TRUE(Chosen());

  // Staying on it does not select again.
  Named("chosen").SetActive(false);
  // The marker was switched off by hand, so a second selection would switch it on again; three
  // seconds are longer than a whole dwell.
  RunSeconds(3);
  EXPECT_FALSE(Chosen());

  // Looking away and back does, after the full dwell.
  Slot<Sensors>().SetEmulatedView({0, 60});
  RunFrames(2);
  EXPECT_FALSE(Module().currentLookAtHandler);
  Slot<Sensors>().SetEmulatedView({0, 0});
  // Too short for a whole dwell: were the earlier fill kept while looking away, the button would
  // be chosen by now.
  RunSeconds(1.5f);
  EXPECT_FALSE(Chosen());
  RunSeconds(0.7f);
  EXPECT_TRUE(Chosen());
}

TEST_F(GazeTest, GazeSelectsWhatLiesUnderTheReticleWhereverTheCameraDrawsOnTheWindow) {
  // The race's cameras draw into a strip beside the panels, or shifted: the reticle's mark stays in the middle of the
  // view, and so does what the gaze points at.
  for (const char* camera : {R"(viewport="0.3 0 0.7 1")", R"(lensShift="0.2 0")"}) {
    SCOPED_TRACE(camera);
    // Each camera gets fresh services, so no fill or mode carries over from the one before.
    Restart();
    StartServices({{"vr", "SplitStereo"}, {"enableVRAtStart", true}, {"gazeSelectDisabledOnController", false}},
                  DeviceClass::Phone, true);
    // The middle button is just 80 wide between two of 200, so a gaze that is off sideways falls
    // towards a neighbour, and that one activates "wrong".
    LoadScene(fmt::format(R"xml(<Camera name="eye" tag="MainCamera" {}/>
      <Object name="chosen" active="false"/><Object name="wrong" active="false"/>
      <Canvas><Row anchor="Center">
        <Button name="left" width="200" height="80" text="L" onClick="#wrong.SetActive(true)"/>
        <Button name="middle" width="80" height="80" text="M" onClick="#chosen.SetActive(true)"/>
        <Button name="right" width="200" height="80" text="R" onClick="#wrong.SetActive(true)"/>
      </Row></Canvas>)xml",
                          camera));
    ASSERT_TRUE(RunUntil([] { return Slot<XR>().IsStereo(); }, 1));
    RunSeconds(2.5f);
    EXPECT_TRUE(Chosen());
    EXPECT_FALSE(Named("wrong").IsActive());
  }
}

TEST_F(GazeTest, ASliderIsSetWhereItIsLookedAt) {
  // The middle of the view lies a quarter of the way along it.
  StartHeadsetWith({{"gazeSelectDisabledOnController", false}},
                   R"xml(<Slider name="slider" anchor="Center" margin="0 0 0 200" width="400" height="40"/>)xml");
  // The margin of 200 on one side moves the centred slider by 100, so it spans -100 to 300 around
  // the middle of the view: 100 / 400 = 0.25.
  RunSeconds(2.2f);
  EXPECT_NEAR(Named("slider").Get<Slider>()->value, 0.25f, 0.05f);
}

TEST_F(GazeTest, OnlyWhatASelectionWouldDoSomethingToFills) {
  // The middle of the view lies on the list below its one row, then, once it scrolls, on the row.
  StartHeadsetWith({{"gazeSelectDisabledOnController", false}}, R"xml(
    <ScrollView name="list" anchor="Center" width="600" height="400">
      <Panel height="220"/>
      <Button name="row" height="40" text="Row" onClick="#chosen.SetActive(true)"/>
      <Panel height="400"/>
    </ScrollView>)xml");
  // Unscrolled, the middle of the 400 high list is 200 down its content, on the panel that ends at
  // 220. A panel has nothing to select, so the fill stays at 0.
  RunSeconds(1);
  EXPECT_FALSE(Module().currentLookAtHandler);
  EXPECT_FLOAT_EQ(Module().gazePercentage, 0);
  // Scrolled by 40, the middle is 240 down the content, halfway through the row, which spans 220
  // to 260.
  Named("list").Get<ScrollView>()->ScrollTo(40);
  RunSeconds(2.5f);
  EXPECT_TRUE(Chosen());
}

TEST_F(GazeTest, ADisabledButtonNeitherFillsNorIsSelected) {
  StartHeadset({{"gazeSelectDisabledOnController", false}}, false);
  // Longer than a dwell. The fill is checked too, since a ring that filled without selecting would
  // mislead the player.
  RunSeconds(3);
  EXPECT_FALSE(Chosen());
  EXPECT_FLOAT_EQ(Module().gazePercentage, 0);
}

TEST_F(GazeTest, InClickModeATapOfAFewPixelsOrSubmitSelects) {
  StartHeadset({{"gazeTimedSelect", false}});
  EXPECT_EQ(Module().mode, Mode::Click);
  // Looking alone must do nothing in this mode, however long it lasts.
  RunSeconds(3);
  EXPECT_FALSE(Chosen());
  // The rejected tap comes first, as the marker stays active once a tap has selected. The limit
  // lies between the two squared distances, 25 and 36.
  Tap({100, 100}, {106, 100});  // 36 squared pixels: a drag
  EXPECT_FALSE(Chosen());
  Tap({100, 100}, {103, 104});  // 25: a tap
  EXPECT_TRUE(Chosen());

  Named("chosen").SetActive(false);
  // The press alone submits; no release is sent.
  Push(KeyEvent{Key::Return, true});
  RunFrames(2);
  EXPECT_TRUE(Chosen());
}

TEST_F(GazeTest, TheFirstControllerUseTurnsGazeIntoClickingForGood) {
  StartHeadset();
  EXPECT_EQ(Module().mode, Mode::GazeIfNoController);
  EXPECT_TRUE(Module().SelectsByDwell());
  // The pad is announced before its button is pressed.
  Push(PadCountEvent{1});
  Push(PadButtonEvent{PadButton::X, true});
  RunFrames(2);
  EXPECT_EQ(Module().mode, Mode::Click);
  EXPECT_FALSE(Module().SelectsByDwell());
  // No further pad input arrives in these three seconds, so the change of mode outlasts the press.
  // The marker also shows that X itself did not select.
  RunSeconds(3);
  EXPECT_FALSE(Chosen());
}

TEST_F(GazeTest, OutsideVRTheModuleNavigatesWithTheActionsOneControlAPress) {
  StartServices({{"vr", "None"}}, DeviceClass::TV, true);
  LoadScene(R"(<Canvas><Column anchor="Center" gap="20">
                 <Button name="first" text="First" autofocus="true"/>
                 <Button name="second" text="Second"/>
                 <Button name="third" text="Third"/>
               </Column></Canvas>)");
  RunFrames(2);
  ASSERT_NE(Find<UniversalStandaloneInputModule>(), nullptr);
  const auto focused = [] {
    const Control* focus = Slot<EventSystem>().Focus();
    return focus ? focus->GetObject().name : "";
  };
  // Held for a second, the arrow moves the focus once.
  Push(KeyEvent{Key::Down, true});
  RunSeconds(1);
  EXPECT_EQ(focused(), "second");
  // Without the release the next press would be one long hold, which moves the focus a single
  // step.
  Push(KeyEvent{Key::Down, false});
  RunFrames(2);
  Push(KeyEvent{Key::Down, true});
  RunFrames(2);
  EXPECT_EQ(focused(), "third");
}

TEST_F(GazeTest, TheReticleStandsAtTheInterfaceItIsOverOnlyWithDepthAlign) {
  StartServices({{"disableInputMapper", true}});
  struct Case {
    bool depthAlign;
    bool overInterface;
    float distance;
  };
  // Only depthAlign together with being over the interface brings the reticle to the reported
  // distance of 2; either one missing leaves it at 4.
  for (const Case& c : {Case{true, true, 2}, Case{true, false, 4}, Case{false, true, 4}}) {
    SCOPED_TRACE(testing::Message() << c.depthAlign << c.overInterface);
    LoadScene(fmt::format(R"(<Object><GazeCrosshair crosshair="#mark" depthAlign="{}" rayCastObjectDistance="0"/>
        <Object name="mark"/></Object>)",
                          c.depthAlign));
    RunFrames();
    // Called by hand after a frame has run, and the results are read with no further frame, so the
    // call itself must place and scale the mark.
    Find<GazeCrosshair>()->OnUpdateOverUI(c.overInterface, 2);
    const Object& mark = Named("mark");
    EXPECT_THAT(mark.Position().z, testing::FloatNear(c.distance, 1e-5f));
    // The same size to the eye at any distance.
    EXPECT_THAT(mark.LocalScale().x, testing::FloatNear(0.01f * c.distance, 1e-6f));
  }
}

class EasyUiSelectTest : public VRInputTest {
 protected:
  void Open(std::string_view mode, bool tv = false) {
    StartServices(Json::object(), tv ? DeviceClass::TV : DeviceClass::Phone, true);
    OpenScreen(mode);
  }

  /// Another screen, with the services as they are.
  void OpenScreen(std::string_view mode) {
    // The second button is the one to select, so focus that merely landed on the first control
    // would not pass. The television option is on in every screen, so the phone tests also show
    // that it changes nothing there.
    LoadScene(fmt::format(R"(<Canvas><Column anchor="Center" gap="20">
        <Button name="first" text="First"/>
        <Button name="second" text="Second"/>
      </Column>
      <EasyUiSelect firstSelected="#second" mode="{}" forceImmediateOnTV="true" conditionalHighlight="true"/>
      </Canvas>)",
                          mode));
    RunFrames(2);
  }

  static std::string Focused() {
    const Control* focus = Slot<EventSystem>().Focus();
    return focus ? focus->GetObject().name : "";
  }
};

TEST_F(EasyUiSelectTest, ImmediateSelectsAtOnceAndRecoversALostSelection) {
  Open("Immediate");
  EXPECT_EQ(Focused(), "second");
  // No controller has been used yet. After stick input the next test finds this same unselected
  // button green, so the highlight is not limited to the selected control.
  EXPECT_EQ(Named("first").Get<Control>()->highlight, kWhite);
  // Stands for a selection that got lost; one frame is enough to bring it back.
  Slot<EventSystem>().SetFocus(nullptr);
  RunFrames();
  EXPECT_EQ(Focused(), "second");
}

TEST_F(EasyUiSelectTest, AWaitingModeSelectsAtTheFirstControllerInput) {
  Open("WairForControllerInput");
  EXPECT_EQ(Focused(), "");
  Push(PadCountEvent{1});
  Push(PadAxisEvent{PadAxis::LeftX, 1});
  RunFrames(2);
  EXPECT_EQ(Focused(), "second");
  EXPECT_EQ(Named("first").Get<Control>()->highlight, Color(0, 1, 0, 1));
}

TEST_F(EasyUiSelectTest, WaitingOnceWaitsOnlyUntilAControllerHasBeenUsed) {
  Open("WairForControllerInputOnce");
  EXPECT_EQ(Focused(), "");
  Push(PadCountEvent{1});
  Push(PadAxisEvent{PadAxis::LeftX, 1});
  RunFrames(2);
  EXPECT_EQ(Focused(), "second");
  // The stick goes back to rest before the next screen, or its deflection could pass for new input
  // there and spoil the last check.
  Push(PadAxisEvent{PadAxis::LeftX, 0});
  OpenScreen("WairForControllerInputOnce");
  EXPECT_EQ(Focused(), "second") << "a controller was used before";
  // The mode without "Once" waits anew on each screen, even though a controller was used earlier.
  OpenScreen("WairForControllerInput");
  EXPECT_NE(Focused(), "second");
}

TEST_F(EasyUiSelectTest, ATelevisionDoesNotWaitWhenTold) {
  // No pad event is sent, so the focus can come only from the television option.
  Open("WairForControllerInput", true);
  EXPECT_EQ(Focused(), "second");
}

}  // namespace
}  // namespace pitwall
