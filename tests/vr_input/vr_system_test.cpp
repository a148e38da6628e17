/*
 * Exercises the VR service from the choice of a runtime to the head trackers, viewer, reticle,
 * stereo rig and Back button that depend on it. Each test starts the services under a small
 * profile, usually loads a scene of one or two cameras, and then asks for VR or lets the profile
 * do so. The split device changes over some frames, so its tests run frames until a callback or
 * the service's state reports the end. The DuvoVR tests read the cameras right after the call.
 */
#include "engine/device/sensors.h"
#include "engine/render/camera.h"
#include "engine/render/xr.h"
#include "vr_input/input/gaze_crosshair.h"
#include "vr_input/stereo/duvo_controller.h"
#include "vr_input/vr/head_tracking.h"
#include "vr_input/vr/universal_vr_viewer.h"
#include "vr_input_test.h"

namespace pitwall {
namespace {

using namespace Zephron;

/// What the callbacks of one request heard.
struct Outcome {
  int succeeded = 0;
  std::vector<std::string> errors;

  // The callbacks capture `this`, so an Outcome has to stay in place until its request is
  // answered.
  VRSucceeded OnSuccess() {
    return [this](Camera*) { ++succeeded; };
  }
  VRFailed OnFailure() {
    return [this](const std::string& error) { errors.push_back(error); };
  }
};

class VRSystemTest : public VRInputTest {
 protected:
  // Settings that are easy to tell from blanked ones. The mask lists layer numbers, so "0 3" sets
  // bits 0 and 3, which is 9.
  static constexpr std::string_view kCamera =
      R"(<Camera name="eye" tag="MainCamera" cullingMask="0 3" clear="Color" fog="false" orthographic="true"/>)";
};

TEST_F(VRSystemTest, TheDeviceAndTheProfileChooseTheRuntime) {
  struct Case {
    const char* vr;
    DeviceClass device;
    const char* runtime;
    bool supported;
  };
  // SplitStereo appears on a TV and on a desktop, where it gets no runtime, and its API16 variant
  // on a phone, where it gets "split". Daydream gets none even on a phone.
  for (const Case& c :
       {Case{"SplitStereo", DeviceClass::TV, "none", false}, Case{"SplitStereo", DeviceClass::Desktop, "none", false},
        Case{"SplitStereoAPI16", DeviceClass::Phone, "split", true}, Case{"DuvoVR", DeviceClass::Phone, "duvovr", true},
        Case{"Cardboard", DeviceClass::Tablet, "cardboard", true}, Case{"Oculus", DeviceClass::Phone, "oculus", true},
        Case{"Daydream", DeviceClass::Phone, "none", false}, Case{"None", DeviceClass::Phone, "none", false}}) {
    SCOPED_TRACE(c.vr);
    Restart();
    StartServices({{"vr", c.vr}, {"enableVRAtStart", false}}, c.device);
    EXPECT_EQ(VR().vrSystem(), c.runtime);
    EXPECT_EQ(VR().IsVRSupported(), c.supported);
    EXPECT_FALSE(VR().IsVREnabled());
  }
  // The last case left the runtime at "none", so this match shows that the comparison ignores
  // case.
  EXPECT_TRUE(VR().IsVRSystem("NONE"));
}

TEST_F(VRSystemTest, WithoutARuntimeEverySwitchFails) {
  StartServices({{"vr", "SplitStereo"}}, DeviceClass::TV);
  Outcome outcome;
  VR().EnableVR(true, outcome.OnSuccess(), outcome.OnFailure());
  // No frame has run since the request, so the failure is reported within the call itself.
  EXPECT_EQ(outcome.succeeded, 0);
  EXPECT_THAT(outcome.errors, testing::ElementsAre("No VR system available"));
}

TEST_F(VRSystemTest, TheSplitDeviceSwitchesOnOnceAndARequestDuringTheSwitchWaits) {
  StartServices({{"vr", "SplitStereo"}, {"enableVRAtStart", false}});
  LoadScene(kCamera);
  Outcome first;
  Outcome second;
  VR().EnableVR(true, first.OnSuccess(), first.OnFailure());
  // This comes before any frame has run, so the first request is still under way. It must be
  // neither dropped nor refused.
  VR().EnableVR(true, second.OnSuccess(), second.OnFailure());
  EXPECT_TRUE(VR().IsSwitchingMode());
  ASSERT_TRUE(RunUntil([&] { return second.succeeded == 1; }, 1));
  EXPECT_EQ(first.succeeded, 1);
  EXPECT_TRUE(first.errors.empty() && second.errors.empty());
  EXPECT_TRUE(Slot<XR>().IsStereo());
  EXPECT_EQ(VR().vrSystem(), "split");

  // Off while on goes back to no device; off while off succeeds at once.
  Outcome off;
  VR().EnableVR(false, off.OnSuccess(), off.OnFailure());
  ASSERT_TRUE(RunUntil([&] { return off.succeeded == 1; }, 1));
  EXPECT_EQ(Slot<XR>().LoadedDeviceName(), "None");
  Outcome again;
  VR().EnableVR(false, again.OnSuccess(), again.OnFailure());
  EXPECT_EQ(again.succeeded, 1);
}

TEST_F(VRSystemTest, ADeviceThatTheGameDoesNotCarryFailsAndFreesTheSwitch) {
  StartServices({{"vr", "Cardboard"}, {"enableVRAtStart", false}});
  Outcome first;
  Outcome later;
  VR().EnableVR(true, first.OnSuccess(), first.OnFailure());
  VR().EnableVR(true, later.OnSuccess(), later.OnFailure());
  // Waiting for the second request proves that a failed switch still answers whatever was queued
  // behind it. Were the switch left busy, this would time out.
  ASSERT_TRUE(RunUntil([&] { return later.errors.size() == 1; }, 1));
  // The message carries the runtime's lower-case name, not the spelling in the profile.
  EXPECT_THAT(first.errors, testing::ElementsAre("Couldn't load VR device (cardboard)"));
  EXPECT_FALSE(VR().IsSwitchingMode());
  EXPECT_FALSE(VR().IsVREnabled());
}

TEST_F(VRSystemTest, EachRuntimeTracksTheHeadWithTheSensorsTheDeviceHas) {
  struct Case {
    const char* vr;
    bool gyroscope;
    bool accelerometer;
    bool accelerometerWithoutGyro;
    const char* tracker;
  };
  // Only a device with neither sensor gets the emulated gyroscope that dragging turns.
  for (const Case& c :
       {Case{"SplitStereo", true, true, true, "GyroCamera"},
        Case{"SplitStereo", false, true, true, "NoGyroHeadTracking"}, Case{"SplitStereo", false, true, false, nullptr},
        Case{"SplitStereo", false, false, true, "GyroCamera"}, Case{"DuvoVR", false, true, true, "DUVOAccelFallBack"},
        Case{"DuvoVR", false, false, true, "GyroCamera"}}) {
    SCOPED_TRACE(testing::Message() << c.vr << c.gyroscope << c.accelerometer << c.accelerometerWithoutGyro);
    Restart();
    // The sensors are set before the services start, because the check for emulation follows
    // straight after.
    Slot<pitwall::Device>().hasGyroscope = c.gyroscope;
    Slot<Sensors>().hasAccelerometer = c.accelerometer;
    StartServices({{"vr", c.vr}, {"useAccelerometerNoGyro", c.accelerometerWithoutGyro}});
    EXPECT_EQ(Slot<Sensors>().IsEmulated(), !c.gyroscope && !c.accelerometer);
    LoadScene(kCamera);
    // Nothing here requests VR, and the profile does not mention `enableVRAtStart`, so it has to
    // come on by itself.
    ASSERT_TRUE(RunUntil([&] { return VR().IsVREnabled() && !VR().IsSwitchingMode(); }, 1));
    RunFrames();
    const Object& eye = Named("eye");
    EXPECT_NE(eye.Get<UniversalVRViewer>(), nullptr);
    // All three kinds are collected, so that a second tracker on the camera fails the test just as
    // a missing one does.
    std::vector<std::string> trackers;
    if (eye.Get<GyroCamera>()) trackers.emplace_back("GyroCamera");
    if (eye.Get<NoGyroHeadTracking>()) trackers.emplace_back("NoGyroHeadTracking");
    if (eye.Get<DUVOAccelFallBack>()) trackers.emplace_back("DUVOAccelFallBack");
    if (c.tracker) {
      EXPECT_THAT(trackers, testing::ElementsAre(c.tracker));
    } else {
      EXPECT_THAT(trackers, testing::IsEmpty());
    }
  }
}

TEST_F(VRSystemTest, TheViewerAndItsReticleFollowTheCameraThatDraws) {
  StartServices({{"vr", "SplitStereo"}});
  Slot<pitwall::Device>().hasGyroscope = true;
  // Both cameras are active at first and differ in depth, and the view belongs to "flyby".
  LoadScene(R"(<Object><Camera name="flyby" depth="1"/><Camera name="tv"/></Object>)");
  ASSERT_TRUE(RunUntil([&] { return VR().IsVREnabled() && !VR().IsSwitchingMode(); }, 1));
  ASSERT_EQ(VRSystem::GetVRCamera(), Named("flyby").Get<Camera>());
  // The fly-by ends: the view is the other camera's, and gaze looks through it.
  Named("flyby").SetActive(false);
  RunFrames();
  // Read only after the hand-over, since the viewer must now sit on the other camera's object.
  const UniversalVRViewer* viewer = UniversalVRViewer::_instance;
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(&viewer->GetObject(), &Named("tv"));
  ASSERT_NE(viewer->defaultReticle.Get(), nullptr);
  EXPECT_TRUE(viewer->defaultReticle->IsVisible());
  EXPECT_NE(Named("tv").Get<GyroCamera>(), nullptr);
  EXPECT_THAT(log.Lines(LogLevel::Error), testing::IsEmpty());
}

TEST_F(VRSystemTest, EachCameraGetsBackItsOwnSettingsFromTheStereoRenderer) {
  StartServices({{"vr", "DuvoVR"}, {"enableVRAtStart", false}});
  LoadScene(kCamera);
  RunFrames();
  auto* camera = Named("eye").Get<Camera>();
  // Taken while VR is off, as the camera's own mask reads 0 once the stereo renderer has blanked
  // it.
  const std::uint32_t mask = camera->cullingMask.bits;

  // Twice on: the blanked camera is not what comes back.
  VR().EnableVR(true);
  VR().EnableVR(true);
  // No frame runs between the switch and these checks: this renderer takes over the camera within
  // the call.
  EXPECT_EQ(camera->cullingMask.bits, 0u);
  EXPECT_EQ(camera->clear, ClearMode::Nothing);
  auto* rig = Find<DUVOController>();
  ASSERT_NE(rig, nullptr);
  // The eyes show what the camera was set to show.
  for (const Camera* eye : rig->GetCameras()) {
    EXPECT_EQ(eye->cullingMask.bits, mask);
    EXPECT_EQ(eye->clear, ClearMode::Color);
    EXPECT_FALSE(eye->fog);
    EXPECT_TRUE(eye->orthographic);
  }
  VR().EnableVR(false);
  // The mask is 9 again. Had the second switch saved the settings anew, 0 and Nothing would come
  // back here.
  EXPECT_EQ(camera->cullingMask.bits, mask);
  EXPECT_EQ(camera->clear, ClearMode::Color);
  // Switching off hides the rig but does not destroy it, so the pointer found earlier still
  // serves.
  EXPECT_FALSE(rig->GetObject().IsActive());

  // A new scene's camera with VR off keeps its own.
  LoadScene(R"(<Camera name="other" tag="MainCamera" cullingMask="5" clear="Depth"/>)");
  RunFrames();
  const auto* other = Named("other").Get<Camera>();
  // "5" names layer 5, so the bits are 32, not the number 5.
  EXPECT_EQ(other->cullingMask.bits, 1u << 5);
  EXPECT_EQ(other->clear, ClearMode::Depth);
}

TEST_F(VRSystemTest, TheStereoRigFollowsTheViewsBackAndForthAndIsNeverTakenForTheScenesCamera) {
  StartServices({{"vr", "DuvoVR"}, {"enableVRAtStart", true}});
  LoadScene(R"(<Object name="tv"><Camera name="tvCam"/></Object>
    <Object name="map" active="false"><Camera name="mapCam" orthographic="true"/></Object>)");
  RunFrames(2);
  // An ASSERT inside this lambda leaves only the lambda, so the test goes on to the next view
  // after a failure.
  const auto expectShownBy = [&](std::string_view camera) {
    ASSERT_NE(UniversalVRViewer::_instance, nullptr);
    // The rig has eye cameras of its own below the scene's camera. Were one of them mistaken for
    // the view, its name would turn up here.
    EXPECT_EQ(UniversalVRViewer::_instance->GetObject().name, camera);
    const auto* rig = Find<DUVOController>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->GetObject().Parent()->name, camera);
    EXPECT_TRUE(rig->GetObject().IsActiveInHierarchy());
    // The interface is laid out for one eye's rectangle, not for the whole screen.
    EXPECT_EQ(Slot<XR>().interfaceSize, IVec2(rig->rectLeft.Size()));
  };
  expectShownBy("tvCam");
  // The race's camera bar switches views by their roots: there and back again.
  for (const bool onMap : {true, false, true}) {
    SCOPED_TRACE(onMap);
    Named("tv").SetActive(!onMap);
    Named("map").SetActive(onMap);
    RunFrames(2);
    expectShownBy(onMap ? "mapCam" : "tvCam");
  }
}

TEST_F(VRSystemTest, TheStereoRendererWithoutACameraLogsAndGoesOn) {
  StartServices({{"vr", "DuvoVR"}, {"enableVRAtStart", false}});
  // Pretend a scene with nothing to look through, not even the camera the service would add.
  for (Component* camera : std::vector(Slot<World>().All<Camera>())) camera->GetObject().Destroy();
  RunFrames();
  Outcome outcome;
  VR().EnableVR(true, outcome.OnSuccess(), outcome.OnFailure());
  // A missing camera does not fail the request: the caller hears success, and only the log tells
  // of the problem.
  EXPECT_EQ(outcome.succeeded, 1);
  EXPECT_THAT(log.Lines(LogLevel::Error), testing::Contains(testing::HasSubstr("No Camera found for VR rendering")));
}

TEST_F(VRSystemTest, TheViewerShowsTheReticleExactlyWhileVRIsOn) {
  StartServices({{"vr", "DuvoVR"}, {"enableVRAtStart", false}});
  LoadScene(kCamera);
  RunFrames(2);
  const auto* viewer = UniversalVRViewer::_instance;
  ASSERT_NE(viewer, nullptr);
  // The same reticle is kept through both switches. It exists before VR is first on, and only its
  // visibility changes.
  const GazeCrosshair* reticle = viewer->defaultReticle.Get();
  ASSERT_NE(reticle, nullptr);
  EXPECT_FALSE(reticle->IsVisible());
  VR().EnableVR(true);
  RunFrames();
  EXPECT_TRUE(reticle->IsVisible());
  VR().EnableVR(false);
  RunFrames();
  EXPECT_FALSE(reticle->IsVisible());
}

TEST_F(VRSystemTest, ARuntimeThatAsksToLeaveVRPressesBack) {
  // A runtime whose wish to leave VR the test can turn on and off.
  struct Leaving : VRSystemRuntimeBase {
    bool requesting = false;
    bool IsRequestingExit() override { return requesting; }
  };
  StartServices({{"disableInputMapper", true}});
  auto runtime = std::make_unique<Leaving>();
  // Taken before the move, because the service owns the runtime from then on. It is valid only
  // while the service keeps that runtime.
  Leaving& leaving = *runtime;
  VR().UseRuntime(std::move(runtime), *ZpApi::Settings());
  auto& input = Input();

  // Without a viewer the state stays idle.
  leaving.requesting = true;
  RunFrames(2);
  // The button already counts as held, but no press is reported, since the state that produces one
  // has not left 0.
  EXPECT_EQ(input.BackVRState(), 0);
  EXPECT_TRUE(input.GetButton("Back"));
  EXPECT_FALSE(input.GetButtonDown("Back"));

  LoadScene(R"(<Camera name="eye" tag="MainCamera"><UniversalVRViewer/></Camera>)");
  RunFrames();
  EXPECT_TRUE(input.GetButtonDown("Back"));
  RunFrames();
  // The press is still reported in the second frame, so code that acts on it can see it more than
  // once.
  EXPECT_TRUE(input.GetButtonDown("Back"));
  leaving.requesting = false;
  RunFrames();
  // The release shows for one frame, and the next one brings the state back to 0, ready for
  // another request.
  EXPECT_TRUE(input.GetButtonUp("Back"));
  EXPECT_FALSE(input.GetButton("Back"));
  RunFrames();
  EXPECT_FALSE(input.GetButtonUp("Back"));
  EXPECT_EQ(input.BackVRState(), 0);
}

TEST_F(VRSystemTest, AViewerSwitchesVRAsItsSceneAsks) {
  StartServices({{"vr", "DuvoVR"}, {"enableVRAtStart", true}});
  EXPECT_TRUE(VR().IsVREnabled());
  // VR starts on, so "Off" comes first: each scene then has to make a real change, where "On"
  // first would pass without doing anything.
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    LoadScene(fmt::format(R"(<Camera name="eye" tag="MainCamera"><UniversalVRViewer startMode="{}"/></Camera>)",
                          on ? "On" : "Off"));
    RunFrames(2);
    EXPECT_EQ(VR().IsVREnabled(), on);
  }
}

}  // namespace
}  // namespace pitwall
