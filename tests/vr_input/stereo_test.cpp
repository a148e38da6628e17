/*
 * The headset lenses, the barrel mesh, the two-eye rig, its swiped menu and the mouse-driven head
 * are checked against sizes worked out from screen pixels and millimetres. StereoTest assembles
 * the rig by hand below a camera, while StereoRuntimeTest lets the services bring it up from the
 * profile. Screen size, mesh configuration and the menu's controller are static members that
 * outlive a test, so a test has to set the ones it depends on. The screen size goes in before the
 * rig is set up, because the eye rectangles are computed from it.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/xr.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "vr_input/input/universal_standalone_input_module.h"
#include "vr_input/stereo/duvo_controller.h"
#include "vr_input/stereo/duvo_gui.h"
#include "vr_input_test.h"

namespace pitwall {
namespace {

using namespace Zephron;
using Headset = Zephron::Device;
using testing::FloatNear;

class StereoTest : public VRInputTest {
 protected:
  void SetUp() override {
    VRInputTest::SetUp();
    StartServices({{"disableInputMapper", true}});
  }

  /// The rig below a camera, as the stereo runtime builds it.
  DUVOController& BuildRig(IVec2 screen) {
    // Set before Init, which lays out the eyes from it.
    Slot<pitwall::Device>().screenSize = screen;
    // The near plane has a value of its own so that a test can tell that the eyes took it over
    // from this camera.
    LoadScene(R"(<Camera name="head" tag="MainCamera" nearClip="0.2" farClip="300"/>)");
    Result<Object*> rig = Instantiate("vr/stereo-rig", &Named("head"));
    if (!rig) throw std::runtime_error(rig.error().message);
    auto& controller = *(*rig)->Get<DUVOController>();
    // Assigned before Init, so that the set-up finds the camera whose settings the eyes take.
    controller.head = &Named("head");
    controller.Init();
    return controller;
  }

  // Sets the static sizes directly, without a rig. The height follows as 16:9 in whole pixels, so
  // a width of 400 gives 225.
  static void UseScreen(int width, float dpi) {
    DUVOController::screenWidthPix = width;
    DUVOController::screenHeightPix = width * 9 / 16;
    DUVOBarrelMesh::deviceConfig.DPI = dpi;
  }
};

TEST_F(StereoTest, TheHeadsetsHaveTheirLensesAndUnknownOnesAreTheDefault) {
  struct Case {
    int device;
    Headset name;
    float chromatic;
    float k1;
    int width;
    int height;
  };
  // Numbers that belong to no headset, here 7 and -1, give the default configuration instead of
  // failing.
  for (const Case& c :
       {Case{0, Headset::DEFAULT, 0, 0, 0, 0}, Case{1, Headset::ALTERGAZE, -1.0f, 0.4f, 0, 0},
        Case{2, Headset::CARDBOARD, -1.5f, 0.5f, 128, 75}, Case{3, Headset::FIREFLY, -2.0f, 0.7f, 140, 75},
        Case{7, Headset::DEFAULT, 0, 0, 0, 0}, Case{-1, Headset::DEFAULT, 0, 0, 0, 0}}) {
    SCOPED_TRACE(c.device);
    const DUVOConfig config = DUVODevice::GetConfig(c.device);
    EXPECT_EQ(config.deviceName, c.name);
    EXPECT_EQ(config.enableBarrelDistortion, c.name != Headset::DEFAULT);
    EXPECT_FLOAT_EQ(config.chromaticCorrection, c.chromatic);
    EXPECT_FLOAT_EQ(config.k1, c.k1);
    EXPECT_FLOAT_EQ(config.k2, c.name == Headset::DEFAULT ? 0 : 0.2f);
    EXPECT_EQ(config.width, c.width);
    EXPECT_EQ(config.height, c.height);
    EXPECT_FALSE(config.fixedSize);
    EXPECT_FLOAT_EQ(config.IPD, 62);
    EXPECT_FLOAT_EQ(config.fieldOfView, 85);
  }
}

TEST_F(StereoTest, SizesTurnBetweenMillimetresAndPixels) {
  DUVOController::screenWidthPix = 1920;
  DUVOConfig screen = DUVODevice::GetConfig(Headset::DEFAULT);
  screen.DPI = 480;
  // 1920 pixels at 480 to the inch are 4 inches, or 101.6 mm, cut to 101. The width in pixels is
  // still 1920, so it is not worked back from the shortened figure, which would give 1908.
  EXPECT_EQ(screen.Width(), 101);
  EXPECT_EQ(screen.WidthPix(), 1920);

  DUVOConfig cardboard = DUVODevice::GetConfig(Headset::CARDBOARD);
  cardboard.DPI = 320;
  // From here the headset's own 128 by 75 mm count instead of the screen: 128 / 25.4 * 320 =
  // 1612.6, cut to 1612. Height and lens distance are cut the same way.
  cardboard.fixedSize = true;
  EXPECT_EQ(cardboard.WidthPix(), 1612);
  EXPECT_EQ(cardboard.HeightPix(), 944);
  EXPECT_EQ(cardboard.GetIPDPixels(), 781);
  // Negative sizes become 0, in the setter as in the constructor below.
  cardboard.SetWidth(-5);
  EXPECT_EQ(cardboard.Width(), 0);
  const DUVOConfig built(Headset::FIREFLY, true, true, true, 62, 60, 80, -2, 0.7f, 0.2f, -10, 75);
  EXPECT_EQ(built.width, 0);
  EXPECT_EQ(built.GetScreenOption(), ScreenOption::FixedSize);
}

TEST_F(StereoTest, TheBarrelMeshHasTheScaleOfEachLens) {
  // A screen so narrow that the lens centre lies in the middle of each eye.
  UseScreen(400, 96);
  struct Case {
    Headset device;
    float scale;
  };
  // Each scale is one over the distorted half height, so that the edge lands on 1. For Cardboard
  // the factor at 0.5 is 1 + 0.5 * 0.25 + 0.2 * 0.0625 = 1.1375, and 0.5 / 1.1375 = 0.43956.
  for (const Case& c : {Case{Headset::DEFAULT, 2}, Case{Headset::CARDBOARD, 1 / 0.4395604f},
                        Case{Headset::ALTERGAZE, 1 / 0.4494382f}, Case{Headset::FIREFLY, 1 / 0.4210526f}}) {
    SCOPED_TRACE(static_cast<int>(c.device));
    // The resolution is part of the configuration that the next line replaces, so it is saved and
    // put back.
    const float dpi = DUVOBarrelMesh::deviceConfig.DPI;
    DUVOBarrelMesh::deviceConfig = DUVODevice::GetConfig(c.device);
    DUVOBarrelMesh::deviceConfig.DPI = dpi;
    const DUVOConfig& config = DUVOBarrelMesh::deviceConfig;
    for (const bool left : {true, false}) {
      const Mesh mesh = DUVOBarrelMesh::GenerateMesh(20, 20, left);
      // 20 by 20 cells have 21 by 21 corners, and two triangles each.
      ASSERT_EQ(mesh.Vertices().size(), 441u);
      ASSERT_EQ(mesh.Indices().size(), 800u * 3);
      // Row 15, column 10 lies a quarter above the lens centre.
      const float f = 1 + config.k1 * 0.0625f + config.k2 * 0.0625f * 0.0625f;
      const Vertex& vertex = mesh.Vertices()[15 * 21 + 10];
      // For Cardboard 0.25 / 1.03203 * 2.275 gives about 0.551, where an undistorted grid would
      // have 0.5.
      EXPECT_THAT(vertex.position.y, FloatNear(0.25f / f * c.scale, 1e-4f));
      EXPECT_THAT(vertex.position.x, FloatNear(0, 1e-5f));
      // The middle of the top row reaches the edge of the picture for every lens, so the
      // distortion leaves no gap there.
      EXPECT_THAT(mesh.Vertices()[20 * 21 + 10].position.y, FloatNear(1, 1e-5f));
    }
  }
  // Without distortion the mesh is the flat grid from -1 to 1.
  DUVOBarrelMesh::deviceConfig = DUVODevice::GetConfig(Headset::DEFAULT);
  DUVOBarrelMesh::deviceConfig.DPI = 96;
  const Mesh flat = DUVOBarrelMesh::GenerateMesh(20, 20, true);
  EXPECT_THAT(flat.Vertices()[0].position.x, FloatNear(-1, 1e-5f));
  EXPECT_THAT(flat.Vertices()[440].position.y, FloatNear(1, 1e-5f));
  EXPECT_THAT(flat.Vertices()[3].position.x - flat.Vertices()[2].position.x, FloatNear(0.1f, 1e-5f));
}

TEST_F(StereoTest, TheRigSplitsALandscapeScreenBetweenTheEyes) {
  // Given upright on purpose: the rig takes the longer side as the width.
  DUVOController& rig = BuildRig({1080, 1920});
  EXPECT_EQ(DUVOController::screenWidthPix, 1920);
  EXPECT_EQ(DUVOController::screenHeightPix, 1080);
  EXPECT_EQ(rig.rectLeft, Rect::At({0, 0}, {960, 1080}));
  EXPECT_EQ(rig.rectRight, Rect::At({960, 0}, {960, 1080}));

  const auto [left, right] = rig.GetCameras();
  ASSERT_TRUE(left && right);
  // Half of the 62 mm between the lenses, in metres, to either side.
  EXPECT_THAT(left->GetObject().LocalPosition().x, FloatNear(-0.031f, 1e-6f));
  EXPECT_THAT(right->GetObject().LocalPosition().x, FloatNear(0.031f, 1e-6f));
  EXPECT_THAT(left->GetObject().LocalPosition().z, FloatNear(0.08f, 1e-6f));
  // Both eyes draw into one texture, each into its own half.
  EXPECT_EQ(left->targetTexture, right->targetTexture);
  EXPECT_EQ(left->targetTexture->Size(), IVec2(2048, 1024));
  EXPECT_EQ(left->viewport, Vec4(0, 0, 0.5f, 1));
  EXPECT_EQ(right->viewport, Vec4(0.5f, 0, 0.5f, 1));
  EXPECT_FLOAT_EQ(left->nearClip, 0.2f);
  // The depths put the left eye first, then the right, then the rig's own camera, whose empty mask
  // leaves it no layer of the scene to draw.
  EXPECT_LT(left->depth, right->depth);
  EXPECT_LT(right->depth, rig.GetObject().Get<Camera>()->depth);
  EXPECT_EQ(rig.GetObject().Get<Camera>()->cullingMask.bits, 0u);
  EXPECT_NE(rig.GetObject().Get<AudioListener>(), nullptr);

  // Each eye's reticle lies half the lens distance out from the middle, its pictures centred there.
  const auto* crosshairs = left->GetObject().Get<DUVOCrosshairs>();
  ASSERT_NE(crosshairs, nullptr);
  ASSERT_TRUE(crosshairs->arc && crosshairs->bar);
  const float halfLenses = static_cast<float>(rig.deviceConfig.GetIPDPixels()) * 0.5f;
  EXPECT_EQ(crosshairs->centerIPD, Vec2(960 - halfLenses, 540));
  EXPECT_EQ(crosshairs->centerGUI, crosshairs->centerIPD - Vec2(crosshairs->arc->Size()) * 0.5f);
  EXPECT_EQ(crosshairs->centerGUIBar, crosshairs->centerIPD - Vec2(crosshairs->bar->Size()) * 0.5f);

  // A fixed-size headset draws into a box in the middle of the screen.
  rig.SetDevice(static_cast<int>(Headset::CARDBOARD));
  rig.SetFixedSize(true);
  const float width = static_cast<float>(rig.deviceConfig.WidthPix());
  EXPECT_THAT(rig.rectLeft.min.x, FloatNear(960 - width / 2, 1e-3f));
  EXPECT_THAT(rig.rectRight.min.x, FloatNear(960, 1e-3f));
  // Unknown layer names are reported with -1. Numbers are accepted as names, and each eye then
  // sees its own layer but not the other's.
  EXPECT_EQ(rig.SetStereoLayers("no layer", "nor this"), -1);
  EXPECT_EQ(rig.SetStereoLayers("8", "9"), 0);
  EXPECT_TRUE(left->cullingMask.Has(8));
  EXPECT_FALSE(left->cullingMask.Has(9));
  EXPECT_TRUE(right->cullingMask.Has(9));
  EXPECT_FALSE(right->cullingMask.Has(8));
}

TEST_F(StereoTest, AWindowThatPassesForAPhoneMeasuresAsOneAndLaysTheEyesOutAgainAsItChangesSize) {
  // Set before the rig is built. As the diagonal of a 16:9 window, 5.6 inches make it about 124 mm
  // wide, twice the lens distance of 62.
  Slot<pitwall::Device>().passesForInches = 5.6f;
  DUVOController& rig = BuildRig({1280, 720});
  for (const IVec2 window : {IVec2(1280, 720), IVec2(1920, 1080), IVec2(1024, 768)}) {
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    Slot<pitwall::Device>().screenSize = window;
    // One frame is enough for the rig to notice the new size.
    RunFrames();
    EXPECT_EQ(rig.rectLeft, Rect::At({0, 0}, {window.x / 2.0f, static_cast<float>(window.y)}));
    // About twice the lens distance wide, so that each eye's picture lies near the middle of its lens.
    EXPECT_NEAR(rig.deviceConfig.Width(), 2 * rig.deviceConfig.IPD, 12);
    // The interface is laid out for one eye, so 1280x720 gives 640x720.
    EXPECT_EQ(Slot<XR>().interfaceSize, IVec2(window.x / 2, window.y));
  }
}

TEST_F(StereoTest, ASwipeOfAFullStepOpensTheMenuWhichSlidesInAndOut) {
  BuildRig({1920, 1080});
  RunFrames();
  auto* menu = Find<DUVOGUI>();
  ASSERT_NE(menu, nullptr);
  // A quarter of the 1920 pixel width, to the left of the screen.
  EXPECT_FLOAT_EQ(menu->maxOffset, -480);
  // Press and release come in separate frames, with no move between them.
  const auto swipe = [&](float from, float to, bool touch = true) {
    Push(PointerEvent{{from, 500}, true, touch});
    RunFrames();
    Push(PointerEvent{{to, 500}, false, touch});
    RunFrames();
  };
  // 149 pixels are one short of the step; the swipe of 150 further down opens the menu.
  swipe(100, 249);
  EXPECT_FALSE(menu->GUIVisible);
  // The mouse, whose drags turn the head, swipes only from the strip where the menu comes in.
  swipe(500, 800, false);
  EXPECT_FALSE(menu->GUIVisible);
  swipe(100, 250);
  EXPECT_TRUE(menu->GUIVisible);
  EXPECT_TRUE(menu->showing);
  const int before = menu->rightOverflow;
  RunFrames();
  // The menu moves 26 pixels in a frame. Neither 480 nor 481 is a multiple of that, so resting at
  // exactly 0 means the last step is cut short.
  EXPECT_EQ(menu->rightOverflow - before, 26);
  RunSeconds(0.4f);
  EXPECT_EQ(menu->rightOverflow, 0);
  EXPECT_FALSE(menu->showing);

  // Choosing a headset goes to the rig that was set up last.
  menu->ChooseDevice(static_cast<int>(Headset::FIREFLY));
  EXPECT_EQ(DUVOGUI::controller->deviceConfig.deviceName, Headset::FIREFLY);

  swipe(400, 200, false);
  // Opening sets GUIVisible at once, but closing is checked after the slide has had time to
  // finish.
  RunSeconds(0.4f);
  EXPECT_FALSE(menu->GUIVisible);
  swipe(100, 300, false);
  EXPECT_TRUE(menu->GUIVisible);
  RunSeconds(0.4f);
  // By touch the closing swipe may start outside the menu.
  swipe(600, 400);
  RunSeconds(0.4f);
  EXPECT_FALSE(menu->GUIVisible);
  EXPECT_EQ(menu->rightOverflow, -481);
}

TEST_F(StereoTest, TheGyroscopeEmulatorLooksWithTheMouseOnlyWhileLeftAltIsHeld) {
  LoadScene(R"(<Object name="view"><DUVOGyroEmulator/></Object>)");
  RunFrames();
  const auto moveBy = [](Vec2 step) {
    // Pointer events carry absolute positions, so the last one is kept between calls and each step
    // is added to it.
    static Vec2 at{400, 400};
    at += step;
    Push(PointerEvent{at, false});
  };
  moveBy({40, 0});
  RunFrames();
  EXPECT_EQ(Named("view").LocalRotation(), kNoRotation);

  Push(KeyEvent{Key::LeftAlt, true});
  // The key gets a frame of its own, so that it already counts as held when the mouse moves.
  RunFrames();
  moveBy({2, 0});
  RunFrames();
  // 300 degrees a second for each pixel, over one frame.
  EXPECT_THAT(ToEuler(Named("view").LocalRotation()).y, FloatNear(2 * 300 * kFrame, 1e-3f));
  // Three steps of 10 pixels ask for far more than the pitch allows; it stops at 80 degrees.
  for (int frame = 0; frame < 3; ++frame) {
    moveBy({0, 10});
    RunFrames();
  }
  EXPECT_THAT(ToEuler(Named("view").LocalRotation()).x, FloatNear(80, 1e-3f));

  Push(KeyEvent{Key::LeftAlt, false});
  RunFrames();
  // Letting go of the key keeps the view where it is instead of turning it back, and later mouse
  // moves leave it alone.
  const Quat held = Named("view").LocalRotation();
  moveBy({-40, -40});
  RunFrames();
  EXPECT_EQ(Named("view").LocalRotation(), held);
}

// Has no SetUp of its own, since the screen size must be in place before the services start with
// the stereo profile.
class StereoRuntimeTest : public VRInputTest {};

TEST_F(StereoRuntimeTest, TheHeadsetMenuLiesOnTheWindowWhereATouchChoosesTheHeadset) {
  Slot<pitwall::Device>().screenSize = {1280, 720};
  // The long gaze time keeps the dwell from selecting anything while the menu is being tested.
  StartServices({{"vr", "DuvoVR"}, {"enableVRAtStart", true}, {"gazeTime", 100}}, DeviceClass::Phone, true);
  LoadScene(R"xml(<Camera name="eye" tag="MainCamera"/>
    <Object name="behindChosen" active="false"/>
    <Canvas><Button name="behind" anchor="Center" width="1280" height="720" onClick="#behindChosen.SetActive(true)"/>
    </Canvas>)xml");
  RunFrames(2);
  auto* rig = Find<DUVOController>();
  ASSERT_NE(rig, nullptr);
  ASSERT_TRUE(VR().IsVREnabled());
  // Opens the menu directly, and the half second lets it slide in fully before its buttons are
  // measured.
  Find<DUVOGUI>()->SwipeRight();
  RunSeconds(0.5f);

  // A quarter of the window wide, the third of its buttons from 45 % to 60 % of its height, whatever each eye shows.
  const auto& cardboard = *Named("cardboard").Get<Control>();
  // Bounds are in canvas units, while touches come in window pixels.
  const float pixelsPerUnit = cardboard.PixelsPerUnit();
  const Vec2 corner = cardboard.Bounds().min * pixelsPerUnit;
  const Vec2 size = cardboard.Bounds().Size() * pixelsPerUnit;
  EXPECT_THAT(corner.x, FloatNear(0, 0.01f));
  // 45 % of 720 is 324 and 60 % is 432, which leaves a height of 108.
  EXPECT_THAT(corner.y, FloatNear(324, 0.01f));
  EXPECT_THAT(size.x, FloatNear(320, 0.01f));
  EXPECT_THAT(size.y, FloatNear(108, 0.01f));

  // Touched while the eyes are worked by gaze, it chooses the headset, and nothing in the eyes beneath it is touched.
  for (const bool down : {true, false}) {
    Push(PointerEvent{{160, 378}, down, true});
    RunFrames();
  }
  EXPECT_EQ(rig->deviceConfig.deviceName, Headset::CARDBOARD);
  EXPECT_FALSE(Named("behindChosen").IsActive());

  // The gaze looks at what the eyes see, also where the menu lies over the middle of the left eye.
  rig->SetFixedSize(true);
  RunFrames(3);
  // The module must name the button on the canvas, not a menu button drawn over the same spot of
  // the window.
  const Control* looked = Find<UniversalStandaloneInputModule>()->currentLookAtHandler;
  ASSERT_NE(looked, nullptr);
  EXPECT_EQ(looked->GetObject().name, "behind");
}

}  // namespace
}  // namespace pitwall
