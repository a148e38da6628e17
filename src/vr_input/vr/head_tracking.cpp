/*
 * Turns objects with the player's head, or with a drag or keys in its place, and helps other
 * objects recentre on the viewer or follow a target. The trackers read the shared Sensors in
 * Update and write the rotation of their own object, so two of them on one object would overwrite
 * each other. The accelerometer tracker also has a calibration routine running beside Update, and
 * the two work together through startingHeading and compassFinishedCalibrating.
 */
#include "vr_input/vr/head_tracking.h"

#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/sensors.h"
#include "engine/input/named_input.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"
#include "vr_input/vr/universal_vr_viewer.h"
#include "vr_input/vr/vr_system.h"

namespace pitwall::Zephron {
namespace {

// False until ZpApi has finished its start, so callers may ask at any time.
bool IsVROn() {
  VRSystem* vr = ZpApi::IsInitDone() ? ZpApi::VR<VRSystem>() : nullptr;
  return vr && vr->IsVREnabled();
}

bool HasBuildFlag(const std::string& flag) {
  const Zephron::Settings* settings = ZpApi::IsInitDone() ? ZpApi::Settings() : nullptr;
  return settings && settings->HasBuildFlag(flag);
}

// Goes the shorter way round: halfway from 350 to 10 is 360, not 180. The result is not brought
// back into one turn.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

// Multiplying on the left turns about an axis of the world; RotateInPlace multiplies on the right,
// for the object's own axis. Both normalise, so that rounding does not build up over many small
// turns.
void RotateInWorld(Object& object, float degrees, Vec3 axis) {
  object.SetRotation(glm::normalize(AngleAxis(degrees, axis) * object.Rotation()));
}

void RotateInPlace(Object& object, float degrees, Vec3 axis) {
  object.SetLocalRotation(glm::normalize(object.LocalRotation() * AngleAxis(degrees, axis)));
}

void ZeroRoll(Object& object) {
  const Vec3 euler = ToEuler(object.LocalRotation());
  object.SetLocalRotation(FromEuler({euler.x, euler.y, 0}));
}

}  // namespace

// Gyroscope

void GyroCamera::Describe(TypeInfo& type) {
  type.Field("localRotation", &GyroCamera::localRotation);
  type.Action("CalibrateYAngle", &GyroCamera::CalibrateYAngle);
}

Quat GyroCamera::ViewOf(Quat attitude) { return Sensors::AttitudeToView() * attitude * Sensors::ScreenTurn(); }

void GyroCamera::Start() {
  initialYAngle = ToEuler(GetObject().Rotation()).y;
  if (Slot<pitwall::Device>().hasGyroscope) {
    Slot<Sensors>().gyroEnabled = true;
  } else {
    // Without a gyroscope there is no attitude to follow, and Update would overwrite the rotation
    // with a meaningless one.
    SetEnabled(false);
  }
}

void GyroCamera::Update() {
  Quat rotation = ViewOf(Slot<Sensors>().attitude);
  // Taken before the parent and the calibration are applied, so it is the yaw of the sensor alone.
  appliedGyroYAngle = ToEuler(rotation).y;
  if (const Object* parent = GetObject().Parent(); localRotation && parent) rotation = parent->Rotation() * rotation;
  // Applied last and about the world's up, so calibration changes the heading and leaves pitch and
  // roll alone.
  rotation = AngleAxis(-calibrationYAngle, kUp) * rotation;
  GetObject().SetRotation(glm::normalize(rotation));
}

// Accelerometer and compass

void NoGyroHeadTracking::Describe(TypeInfo& type) {
  type.Field("rotationSpeed", &NoGyroHeadTracking::rotationSpeed);
  type.Field("noCompassTestFlag", &NoGyroHeadTracking::noCompassTestFlag);
  type.Field("debugFlag", &NoGyroHeadTracking::debugFlag);
  type.Field("useStartingHeading", &NoGyroHeadTracking::useStartingHeading);
  type.Field("timeToWaitForCompassCalibration", &NoGyroHeadTracking::timeToWaitForCompassCalibration);
  type.Field("lockUpsideDown", &NoGyroHeadTracking::lockUpsideDown);
  type.Field("lockHorizontalAxis", &NoGyroHeadTracking::lockHorizontalAxis);
  type.Field("lockVerticalAxis", &NoGyroHeadTracking::lockVerticalAxis);
  type.Field("enableOnlyInVR", &NoGyroHeadTracking::enableOnlyInVR);
  type.Field("useTilt", &NoGyroHeadTracking::useTilt);
  type.Field("useTiltOnlyWhenCompassIsDisabled", &NoGyroHeadTracking::useTiltOnlyWhenCompassIsDisabled);
  type.Field("accelometerXTiltZone", &NoGyroHeadTracking::accelometerXTiltZone);
  type.Field("tiltEventOnEveryFrame", &NoGyroHeadTracking::tiltEventOnEveryFrame);
  type.Action("StartCompassCalibration", &NoGyroHeadTracking::StartCompassCalibration);
}

// Upright, with y at -1, gives 360, and z at -1 gives 90. The lock stops the view from tipping
// over: 120 becomes 90 and 200 becomes 270.
float NoGyroHeadTracking::PitchOf(Vec3 a, bool lockUpsideDown) {
  float pitch = glm::degrees(std::atan2(a.z, a.y)) + 180;
  if (lockUpsideDown && pitch > 90 && pitch < 180) pitch = 90;
  if (lockUpsideDown && pitch > 180 && pitch < 270) pitch = 270;
  return pitch;
}

// The sideways lean, from -90 to 90 degrees; x alone gives the full 90.
float NoGyroHeadTracking::YawOf(Vec3 a) { return glm::degrees(std::atan2(a.x, std::sqrt(a.y * a.y + a.z * a.z))); }

void NoGyroHeadTracking::Start() {
  if (HasBuildFlag(debugFlag)) {
    if (Result<Object*> readout = Instantiate("vr/tracking-readout")) {
      _readout = *readout;
    } else {
      LogError("The tracking readout cannot be made: {}", readout.error().message);
    }
  }
  // With this flag the compass is never asked for and no calibration starts here.
  if (HasBuildFlag(noCompassTestFlag)) return;
  Sensors& sensors = Slot<Sensors>();
  sensors.compassEnabled = true;
  _compassOn = sensors.hasCompass;
  StartCompassCalibration();
}

void NoGyroHeadTracking::StartCompassCalibration() { StartRoutine(Calibrate()); }

// While this waits, Update holds the target heading at 0. Setting startingHeading to 0 marks it as
// not yet taken, so that Update takes a new one afterwards.
Routine NoGyroHeadTracking::Calibrate() {
  startingHeading = 0;
  compassFinishedCalibrating = false;
  onCompassCalibrationStarted.Emit();
  co_await Seconds(timeToWaitForCompassCalibration);
  // Listeners run before the flag is set, so they still see the calibration as unfinished.
  onCompassCalibrationFinished.Emit();
  compassFinishedCalibrating = true;
}

void NoGyroHeadTracking::ShowReadout() {
  if (!_readout) return;
  constexpr float kDegrees = 57.295776f;
  const Vec3 raw = Slot<Sensors>().acceleration;
  const Vec3 a = accelerator;
  const float rc = std::atan2(a.z, a.y);
  const float myz = std::sqrt(a.y * a.y + a.z * a.z);
  const float rz = std::atan2(a.x, myz);
  const float az = rz * -kDegrees;
  const auto rounded = [](float value) { return std::round(value * 100) / 100; };
  // The first three rows are the raw reading and the next five come from the smoothed one: RC and
  // RZ are in radians, the second AX and AZ in degrees. AZ is YawOf with its sign turned, so H-AZ
  // is the heading plus the lean, as in Update.
  const std::pair<const char*, float> lines[] = {{"AX", rounded(raw.x)},
                                                 {"AY", rounded(raw.y)},
                                                 {"AZ", rounded(raw.z)},
                                                 {"RC", rc},
                                                 {"MYZ", myz},
                                                 {"RZ", rz},
                                                 {"AX", rc * kDegrees + 180},
                                                 {"AZ", az},
                                                 {"H", heading},
                                                 {"H-AZ", heading - az}};
  // Rows are found by name, r0 to r9, and a missing one is passed over.
  for (int i = 0; i < 10; ++i) {
    const Object* row = _readout->FindChild(fmt::format("r{}", i));
    if (Text* text = row ? row->Get<Text>() : nullptr) {
      text->SetText(fmt::format("{}:{:.3f}", lines[i].first, lines[i].second));
    }
  }
}

void NoGyroHeadTracking::Update() {
  // Comes before the VR check, so the readout goes on while tracking is off.
  ShowReadout();
  if (enableOnlyInVR && !IsVROn()) return;
  const Sensors& sensors = Slot<Sensors>();
  const float t = Time::RealDelta() * rotationSpeed;
  const float length = glm::length(sensors.acceleration);
  // Only the direction of the reading matters, so its strength is divided out; a reading of zero
  // is kept from dividing by zero.
  const Vec3 measured = length > 0 ? sensors.acceleration / length : Vec3(0);
  accelerator = Lerp(accelerator, measured, t);

  Object* parent = GetObject().Parent();
  // Under another parent the old starting heading no longer fits, so it is taken again. This waits
  // until a first parent has been noted below.
  if (_cameraParent && _cameraParent.Get() != parent) {
    _cameraParent = parent;
    StartCompassCalibration();
  }
  // Below 0.01 means not taken yet, so this normally happens once after each calibration.
  if (compassFinishedCalibrating && startingHeading < 0.01f) {
    _cameraParent = parent;
    startingHeading = sensors.magneticHeading;
  }
  // With a starting heading of 80, a compass at 100 gives 20, so the view begins at 0 instead of
  // at north.
  const float target = !compassFinishedCalibrating ? 0
                       : useStartingHeading        ? sensors.magneticHeading - startingHeading
                                                   : sensors.magneticHeading;
  heading = LerpAngle(heading, target, t);

  const Vec3 current = ToEuler(GetObject().LocalRotation());
  const float pitch = lockVerticalAxis ? current.x : PitchOf(accelerator, lockUpsideDown);
  // Without a compass, or with the horizontal lock, yaw and roll stay as they are and only pitch
  // follows the device.
  const bool turns = _compassOn && !lockHorizontalAxis;
  const float yaw = turns ? YawOf(accelerator) + heading : current.y;
  const float roll = turns ? 0 : current.z;
  GetObject().SetLocalRotation(FromEuler({pitch, yaw, roll}));
  Tilt(_compassOn);
}

void NoGyroHeadTracking::Tilt(bool compassOn) {
  const float x = accelerator.x;
  const float zone = accelometerXTiltZone;
  // After an event, tilted blocks further ones until the device comes back inside the zone, unless
  // they are wanted on every frame. With a zone of 0.3, a lean of 0.4 fires, 0.45 after it does
  // not, and 0.2 makes it ready again.
  const bool processed =
      useTilt && !(useTiltOnlyWhenCompassIsDisabled && compassOn) && (!tilted || tiltEventOnEveryFrame);
  if (!processed) {
    if (-zone < x && x < zone) tilted = false;
    return;
  }
  if (x < -zone || x > zone) {
    (x < -zone ? onTiltLeftEvent : onTiltRightEvent).Emit();
    tilted = true;
    // Follows the left or right event and carries the lean with its sign.
    onTiltEvent.Emit(x);
  } else {
    tilted = false;
  }
}

// Recentring

void CenterViewDirectionVR::Describe(TypeInfo& type) {
  type.Field("onlyVR", &CenterViewDirectionVR::onlyVR);
  type.Action("RecenterOrigional", &CenterViewDirectionVR::RecenterOrigional);
  type.Action("RecenterCurrent", &CenterViewDirectionVR::RecenterCurrent);
  type.Action("RecenterOnTarget", &CenterViewDirectionVR::RecenterOnTarget);
}

void CenterViewDirectionVR::Start() {
  _vrCam = Find<UniversalVRViewer>();
  // The facing at the start, which RecenterOrigional goes back to.
  _viewAngle = ToEuler(GetObject().Rotation());
  if (!onlyVR || IsVROn()) RecenterOrigional();
}

// Turns this object by the yaw that the viewer is off: a start of 90 and a viewer at 120 give -30,
// which brings a viewer beneath this object back to 90. Viewers with NoGyroHeadTracking are left
// alone.
void CenterViewDirectionVR::RecenterOrigional() {
  if (!_vrCam || _vrCam->GetObject().Get<NoGyroHeadTracking>()) return;
  GetObject().Rotate({0, (_viewAngle - ToEuler(_vrCam->GetObject().Rotation())).y, 0});
}

// Like RecenterOrigional, but towards where this object faces now.
void CenterViewDirectionVR::RecenterCurrent() {
  if (!_vrCam) return;
  GetObject().Rotate({0, (ToEuler(GetObject().Rotation()) - ToEuler(_vrCam->GetObject().Rotation())).y, 0});
}

void CenterViewDirectionVR::RecenterOnTarget(Ref<Object> target) {
  if (!_vrCam || !target) return;
  // Faces the target first, because RecenterCurrent takes this object's facing as the goal.
  GetObject().LookAt(target->Position());
  RecenterCurrent();
}

// Dragging

void TouchMouseCamera::Describe(TypeInfo& type) { type.Field("panSensitivity", &TouchMouseCamera::panSensitivity); }

void TouchMouseCamera::Update() { Drag(); }

void TouchMouseCamera::Drag() {
  const Pointer& pointer = Slot<Input>().GetPointer();
  // Noting the position on the press makes the first movement zero, so the view does not jump to
  // the pointer.
  if (pointer.button.pressed) {
    pressed = true;
    last_x = pointer.position.x;
    last_y = pointer.position.y;
  }
  if (pointer.button.released) pressed = false;
  if (!pressed) return;
  Object& object = GetObject();
  const float step = Time::Delta() * panSensitivity;
  // Pointer rows count downward here.
  RotateInWorld(object, (pointer.position.y - last_y) * step, -object.Right());
  RotateInWorld(object, (pointer.position.x - last_x) * step, -kUp);
  // The two turns together can add roll, so it is taken out to keep the horizon level.
  const Vec3 euler = ToEuler(object.Rotation());
  object.SetRotation(FromEuler({euler.x, euler.y, 0}));
  last_x = pointer.position.x;
  last_y = pointer.position.y;
}

void VREmulatorInput::Update() {
  Drag();
  // A drag in progress takes precedence over the keys.
  if (pressed) return;
  static const NamedInput kAxes = NamedInput::Standard();
  const Input& input = Slot<Input>();
  const float step = Time::Delta() * panSensitivity;
  if (const float horizontal = kAxes.GetAxis(input, "Horizontal"); horizontal != 0) {
    // The two minus signs cancel, so a positive axis turns positively about up, by 10 times
    // panSensitivity degrees a second.
    RotateInPlace(GetObject(), horizontal * step * -10, -kUp);
    ZeroRoll(GetObject());
  }
  if (const float vertical = kAxes.GetAxis(input, "Vertical"); vertical != 0) {
    RotateInPlace(GetObject(), vertical * step * 10, -kRight);
    ZeroRoll(GetObject());
  }
}

// Following

void TrackPosition::Describe(TypeInfo& type) {
  type.Field("target", &TrackPosition::target);
  type.Field("offset", &TrackPosition::offset);
  type.Field("keepSameParent", &TrackPosition::keepSameParent);
  type.Action("SetTarget", &TrackPosition::SetTarget);
}

// Follows at once, so the object is in place when the call returns.
void TrackPosition::SetTarget(Ref<Object> t) {
  target = t;
  Follow();
}

void TrackPosition::Follow() {
  if (!target) return;
  // Done before the position is set, so a change of parent cannot shift the result. The offset
  // runs along the world's axes and does not turn with the target.
  if (keepSameParent && GetObject().Parent() != target->Parent()) GetObject().SetParent(target->Parent());
  GetObject().SetPosition(target->Position() + offset);
}

}  // namespace pitwall::Zephron
