/*
 * Turns an object by the gyroscope or, on a desktop, by the mouse, and passes on a few screen
 * settings of the device. Both kinds of turning overwrite the object's local rotation.
 */
#include "vr_input/stereo/duvo_extras.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/sensors.h"
#include "engine/input/input.h"
#include "engine/input/named_input.h"
#include "engine/scene/describe.h"
#include "engine/scene/object.h"

namespace pitwall::Zephron {

void DUVOGyro::Describe(TypeInfo& type) { type.Field("initial", &DUVOGyro::initial); }

void DUVOGyro::OnCreate() {
  gyroBool = Slot<pitwall::Device>().hasGyroscope;
  LogInfo("gyro bool = {}", gyroBool);
  // Without a gyroscope rotFix stays at no rotation and LateUpdate uses testQuaternion.
  if (!gyroBool) {
    LogInfo("No Gyro Support");
    return;
  }
  Slot<Sensors>().gyroEnabled = true;
  // A quarter turn about z.
  rotFix = Quat(0.7071f, 0, 0, 0.7071f);
}

void DUVOGyro::Update() {
  if (!Slot<Input>().GetPointer().button.pressed) return;
  static constexpr Vec3 kStarts[] = {{0, 0, 0}, {0, 180, 0}, {90, -180, 0}};
  // Counts 1, 2, 0, so the first click picks (0, 180, 0), which is also the default.
  loopert = (loopert + 1) % 3;
  initial = kStarts[loopert];
  LogInfo("Set initial = ({}, {}, {})", initial.x, initial.y, initial.z);
}

void DUVOGyro::LateUpdate() {
  Object& object = GetObject();
  // Starting over from the chosen view keeps the attitude from piling up frame after frame.
  object.SetRotation(FromEuler(initial));
  const Quat attitude = gyroBool ? Slot<Sensors>().attitude : testQuaternion;
  // Normalised because testQuaternion is not quite of unit length.
  object.SetLocalRotation(glm::normalize(object.LocalRotation() * (attitude * rotFix)));
}

void DUVOGyroEmulator::Describe(TypeInfo& type) {
  type.Field("mouseSensitivity", &DUVOGyroEmulator::mouseSensitivity);
  type.Field("clampAngle", &DUVOGyroEmulator::clampAngle);
}

void DUVOGyroEmulator::Start() {
  const Vec3 euler = ToEuler(GetObject().LocalRotation());
  rotY = euler.y;
  rotX = euler.x;
}

void DUVOGyroEmulator::Update() {
  const Switch& alt = Slot<Input>()[Key::LeftAlt];
  // Reads the angles afresh, so looking resumes from wherever the object was turned meanwhile.
  if (alt.pressed) Start();
  if (!alt.held) return;
  static const NamedInput kMouse = NamedInput::Standard();
  const Input& input = Slot<Input>();
  rotY += kMouse.GetAxis(input, "Mouse X") * mouseSensitivity * Time::Delta();
  rotX -= kMouse.GetAxis(input, "Mouse Y") * mouseSensitivity * Time::Delta();
  // Wrapped before clamping: an angle of 350 becomes -10, where clamping alone would make it 80.
  rotX = std::clamp(DeltaAngle(0, rotX), -clampAngle, clampAngle);
  GetObject().SetLocalRotation(FromEuler({rotX, rotY, 0}));
}

void DUVOAndroid::Init() { Slot<pitwall::Device>().neverSleep = true; }

int DUVOAndroid::WidthPixels() const { return Slot<pitwall::Device>().screenSize.x; }

int DUVOAndroid::HeightPixels() const { return Slot<pitwall::Device>().screenSize.y; }

}  // namespace pitwall::Zephron
