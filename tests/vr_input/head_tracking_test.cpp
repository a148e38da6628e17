/*
 * Sensor readings and pointer drags are fed into small scenes, and the rotations or positions that
 * the tracking components produce are compared with values worked out by hand. What the device
 * has, such as a gyroscope or a compass, is set before the scene loads, and readings take effect
 * over the frames run afterwards. Rotations are compared as quaternions or through DeltaAngle, so
 * that two ways of writing one angle do not count as different.
 */
#include "vr_input/vr/head_tracking.h"

#include "engine/device/sensors.h"
#include "engine/ui/text.h"
#include "vr_input_test.h"

namespace pitwall {
namespace {

using namespace Zephron;
using testing::FloatNear;

// Compared with the cosine of half the angle between two rotations: 1 - 0.0001 is the cosine of
// about 0.81 degrees, so rotations up to about 1.6 degrees apart pass.
constexpr float kTolerance = 1e-4f;

void ExpectSameRotation(Quat actual, Quat expected) {
  // q and -q are one rotation.
  EXPECT_NEAR(std::abs(glm::dot(glm::normalize(actual), glm::normalize(expected))), 1, kTolerance);
}

class HeadTrackingTest : public VRInputTest {
 protected:
  void SetUp() override {
    VRInputTest::SetUp();
    StartServices({{"disableInputMapper", true}});
  }
};

TEST_F(HeadTrackingTest, TheGyroscopeTurnsTheHeadAndAddsTheParentsRotation) {
  Slot<pitwall::Device>().hasGyroscope = true;
  LoadScene(R"(<Object name="body" rotation="0 30 0"><Object name="head"><GyroCamera/></Object></Object>)");
  // The last attitude turns about two axes, so that factors multiplied in the wrong order show up.
  const Quat attitudes[] = {kNoRotation, AngleAxis(25, kRight), AngleAxis(-40, kUp) * AngleAxis(10, kForward)};
  for (const Quat attitude : attitudes) {
    Slot<Sensors>().attitude = attitude;
    RunFrames();
    // The fixed turns on either side carry the sensor's axes over to the scene's. Quaternion
    // products do not commute, so both the sides and the order matter, and the parent's rotation
    // goes in front of the whole product.
    const Quat view = FromEuler({90, 180, 0}) * attitude * FromEuler({0, 0, 180});
    ExpectSameRotation(Named("head").Rotation(), Named("body").Rotation() * view);
    // The applied yaw is that of the view alone, without the body's 30 degrees.
    EXPECT_THAT(Named("head").Get<GyroCamera>()->appliedGyroYAngle, FloatNear(ToEuler(view).y, 1e-3f));
  }
  EXPECT_TRUE(Slot<Sensors>().gyroEnabled);
}

TEST_F(HeadTrackingTest, CalibratingMakesTheYawOfThatMomentTheOneAtStart) {
  Slot<pitwall::Device>().hasGyroscope = true;
  LoadScene(R"(<Object name="head"><GyroCamera localRotation="false"/></Object>)");
  Slot<Sensors>().attitude = Sensors::AttitudeForView({0, 0, 0});
  RunFrames();
  auto* gyro = Named("head").Get<GyroCamera>();
  // Read after the first frame, once the component has taken its starting yaw.
  const float startYaw = gyro->initialYAngle;
  Slot<Sensors>().attitude = Sensors::AttitudeForView({0, 70, 0});
  RunFrames();
  EXPECT_THAT(ToEuler(Named("head").Rotation()).y, FloatNear(70, 1e-3f));
  // The offset shows at the next frame: a head that looked 70 degrees aside reads as the starting
  // yaw again, with the sensor unchanged.
  gyro->CalibrateYAngle();
  RunFrames();
  EXPECT_THAT(DeltaAngle(startYaw, ToEuler(Named("head").Rotation()).y), FloatNear(0, 1e-3f));
}

TEST_F(HeadTrackingTest, WithoutAGyroscopeTheGyroCameraSwitchesItselfOff) {
  Slot<pitwall::Device>().hasGyroscope = false;
  LoadScene(R"(<Object name="head" rotation="10 20 0"><GyroCamera/></Object>)");
  RunFrames(2);
  EXPECT_FALSE(Named("head").Get<GyroCamera>()->IsEnabled());
  // Switching off must leave the rotation from the scene untouched.
  ExpectSameRotation(Named("head").Rotation(), FromEuler({10, 20, 0}));
}

TEST_F(HeadTrackingTest, TheAccelerometerGivesThePitchAndItCannotTurnOver) {
  struct Case {
    Vec3 acceleration;
    bool locked;
    float pitch;
  };
  // Makes a vector with two such parts unit length and puts it at 45 degrees between its axes.
  const float half = std::sqrt(0.5f);
  // Unlocked, the angle runs on past upright, to 135 and 225. Locked, those two stop at 90 and
  // 270, the nearer end of the allowed range. Straight over, at exactly 180, the lock changes
  // nothing.
  for (const Case& c : {Case{{0, 1, 0}, true, 180}, Case{{0, 0, -1}, true, 90}, Case{{0, -half, -half}, false, 45},
                        Case{{0, half, -half}, false, 135}, Case{{0, half, -half}, true, 90},
                        Case{{0, half, half}, false, 225}, Case{{0, half, half}, true, 270}}) {
    SCOPED_TRACE(testing::Message() << c.acceleration.y << " " << c.acceleration.z << (c.locked ? " locked" : ""));
    EXPECT_THAT(NoGyroHeadTracking::PitchOf(c.acceleration, c.locked), FloatNear(c.pitch, 1e-3f));
  }
  EXPECT_THAT(NoGyroHeadTracking::YawOf({half, 0, -half}), FloatNear(45, 1e-3f));
}

TEST_F(HeadTrackingTest, WithoutACompassOnlyThePitchFollowsTheAccelerometer) {
  Slot<Sensors>().hasCompass = false;
  // This reading means a pitch of 90, as in the table above, while the yaw must stay at the
  // scene's 40.
  Slot<Sensors>().acceleration = {0, 0, -1};
  // No VR is running here, so the component has to be told to work outside it.
  LoadScene(R"(<Object name="head" rotation="0 40 0">
                 <NoGyroHeadTracking enableOnlyInVR="false" rotationSpeed="60"/>
               </Object>)");
  RunSeconds(0.5f);
  const Vec3 euler = ToEuler(Named("head").LocalRotation());
  EXPECT_THAT(euler.x, FloatNear(90, 0.5f));
  EXPECT_THAT(euler.y, FloatNear(40, 0.5f));
}

TEST_F(HeadTrackingTest, ATiltRaisesItsEventsOnceUntilItIsOver) {
  Slot<Sensors>().hasCompass = false;
  LoadScene(R"(<Object name="head"><NoGyroHeadTracking enableOnlyInVR="false" useTilt="true" rotationSpeed="600"/>
               </Object>)");
  auto* tracking = Named("head").Get<NoGyroHeadTracking>();
  int left = 0;
  int right = 0;
  tracking->onTiltLeftEvent.Connect(*tracking, [&] { ++left; });
  tracking->onTiltRightEvent.Connect(*tracking, [&] { ++right; });
  // A unit vector leaning by about 37 degrees, as the sine of that is 0.6. Held for ten frames, it
  // still counts as one tilt.
  Slot<Sensors>().acceleration = {-0.6f, -0.8f, 0};
  RunFrames(10);
  EXPECT_EQ(left, 1);
  // Levelling the head ends the left tilt before the right one begins.
  Slot<Sensors>().acceleration = {0, -1, 0};
  RunFrames(10);
  Slot<Sensors>().acceleration = {0.6f, -0.8f, 0};
  RunFrames(10);
  EXPECT_EQ(right, 1);

  // The right tilt is still held, so five more frames add five events to the one already counted.
  tracking->tiltEventOnEveryFrame = true;
  RunFrames(5);
  EXPECT_EQ(right, 6);
}

// Kept apart from HeadTrackingTest, whose SetUp starts the services without the flags this readout
// needs.
class TrackingReadoutTest : public VRInputTest {};

TEST_F(TrackingReadoutTest, ADebugBuildShowsWhatTheSensorsRead) {
  StartServices({{"flags", {"DEBUG", "TEST_NO_COMPASS"}}, {"disableInputMapper", true}});
  Slot<Sensors>().acceleration = {0.123f, -0.5f, 0};
  LoadScene(R"(<Object name="head"><NoGyroHeadTracking enableOnlyInVR="false"/></Object>)");
  RunFrames(2);
  // The scene has no object of this name; the tracking component brings the readout with it. The
  // reading is rounded to two decimals but written with three, so 0.123 becomes 0.120.
  EXPECT_EQ(Named("r0").Get<Text>()->GetText(), "AX:0.120");
  EXPECT_THAT(Named("r8").Get<Text>()->GetText(), testing::StartsWith("H:"));
}

TEST_F(HeadTrackingTest, EachDragLookTurnsTheViewSoThatThePictureFollowsTheHand) {
  // Gives the device a gyroscope, without which GyroCamera would switch itself off.
  Slot<Sensors>().EmulateGyroscope();
  EXPECT_TRUE(Slot<pitwall::Device>().hasGyroscope);
  struct Case {
    const char* look;
    Vec2 drag;
    /// Where the view turns: the picture moves the other way, with the hand.
    Vec2 turn;
    /// How far, where it is a fixed angle for each pixel.
    float degrees = 0;
  };
  // For GyroCamera 100 pixels make 25 degrees, a quarter of a degree each. The other two are
  // checked for direction alone.
  for (const Case& c : {Case{R"(<GyroCamera localRotation="false"/>)", {-100, 0}, {1, 0}, 25},
                        Case{R"(<GyroCamera localRotation="false"/>)", {0, 100}, {0, 1}, 25},
                        Case{R"(<GyroCamera localRotation="false"/>)", {0, -100}, {0, -1}, 25},
                        Case{"<TouchMouseCamera/>", {-100, 0}, {1, 0}}, Case{"<TouchMouseCamera/>", {0, 100}, {0, 1}},
                        Case{"<VREmulatorInput/>", {100, 0}, {-1, 0}}}) {
    SCOPED_TRACE(testing::Message() << c.look << " dragged by " << c.drag.x << ", " << c.drag.y);
    // The emulated view outlives the scene, so without this a case would start where the last drag
    // ended.
    Slot<Sensors>().SetEmulatedView(Vec2(0));
    LoadScene(fmt::format(R"(<Object name="head">{}</Object>)", c.look));
    RunFrames();
    // Pointer rows count downward: a drag down looks up.
    const Vec2 from{400, 300};
    Push(PointerEvent{from, true});
    RunFrames();
    Push(PointerEvent{from + c.drag, true});
    RunFrames();
    Push(PointerEvent{from + c.drag, false});
    RunFrames();
    const Vec3 forward = Named("head").Forward();
    // The first check measures the turn along the wanted axis, the second any drift across it. A
    // turn of 25 degrees gives sin 25 = 0.42, well over 0.1.
    EXPECT_GT(forward.x * c.turn.x + forward.y * c.turn.y, 0.1f) << forward.x << ", " << forward.y;
    EXPECT_LT(std::abs(forward.x * c.turn.y) + std::abs(forward.y * c.turn.x), 1e-3f) << forward.x << ", " << forward.y;
    if (c.degrees > 0) EXPECT_THAT(glm::degrees(std::acos(forward.z)), FloatNear(c.degrees, 1e-2f));
  }
}

TEST_F(HeadTrackingTest, RecentringTurnsTheContentByTheViewersYawUnlessTheHeadHasNoGyroscope) {
  LoadScene(R"(<Camera name="view" rotation="0 70 0"><UniversalVRViewer/></Camera>
    <Object name="content" rotation="0 30 0"><CenterViewDirectionVR onlyVR="false"/></Object>
    <Object name="target" position="-10 0 10"/>)");
  RunFrames();
  // From 30 by the difference of its own start and the viewer's: 30 - 70.
  EXPECT_THAT(DeltaAngle(0, ToEuler(Named("content").Rotation()).y), FloatNear(-10, 1e-3f));
  auto& center = *Named("content").Get<CenterViewDirectionVR>();
  // Turns again by the same rule from where the content now stands: -10 + (-10 - 70) = -90.
  // Repeated calls therefore keep turning it.
  center.RecenterCurrent();
  EXPECT_THAT(DeltaAngle(0, ToEuler(Named("content").Rotation()).y), FloatNear(-90, 1e-3f));
  center.RecenterOnTarget(&Named("target"));
  // Turned to the target at -45, then by that less the viewer's 70.
  EXPECT_THAT(DeltaAngle(0, ToEuler(Named("content").Rotation()).y), FloatNear(-160, 1e-3f));

  // A head tracked by the accelerometer and compass has its own heading: the content keeps its own.
  LoadScene(R"(<Camera name="view" rotation="0 70 0"><UniversalVRViewer/><NoGyroHeadTracking/></Camera>
    <Object name="content" rotation="0 30 0"><CenterViewDirectionVR onlyVR="false"/></Object>)");
  RunFrames();
  EXPECT_THAT(DeltaAngle(0, ToEuler(Named("content").Rotation()).y), FloatNear(30, 1e-3f));
  // Only in VR, as by default: outside it nothing turns.
  LoadScene(R"(<Camera name="view" rotation="0 70 0"><UniversalVRViewer/></Camera>
    <Object name="content" rotation="0 30 0"><CenterViewDirectionVR/></Object>)");
  RunFrames();
  EXPECT_THAT(DeltaAngle(0, ToEuler(Named("content").Rotation()).y), FloatNear(30, 1e-3f));
}

TEST_F(HeadTrackingTest, APositionFollowerKeepsToItsTargetAndItsParent) {
  LoadScene(R"(<Object name="rig" position="5 0 0"><Object name="target" position="1 2 3"/></Object>
    <Object name="follower"><TrackPosition target="#target" offset="0 1 0"/></Object>
    <Object name="loose"><TrackPosition keepSameParent="false"/></Object>)");
  RunFrames();
  const Object& follower = Named("follower");
  EXPECT_EQ(follower.Parent(), &Named("rig"));
  // The rig's 5 and the target's own place add up to (6, 2, 3), and the offset lifts that by 1.
  EXPECT_EQ(follower.Position(), Vec3(6, 3, 3));
  Named("target").SetPosition({0, 0, -4});
  RunFrames();
  EXPECT_EQ(follower.Position(), Vec3(0, 1, -4));

  // Given a target later, it goes there at once, and without keeping the parent it stays where it hangs.
  Named("loose").Get<TrackPosition>()->SetTarget(&Named("target"));
  EXPECT_EQ(Named("loose").Parent(), nullptr);
  EXPECT_EQ(Named("loose").Position(), Vec3(0, 0, -4));
}

}  // namespace
}  // namespace pitwall
