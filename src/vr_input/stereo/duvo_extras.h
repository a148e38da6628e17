#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pitwall::Zephron {

/// Turns its object straight from the gyroscope's attitude, from one of three starting views that a click cycles.
class DUVOGyro : public Component {
 public:
  static void Describe(TypeInfo& type);

  Quat landscapeLeft = FromEuler({90, 0, 0});
  Quat orientation = kNoRotation;
  float q0 = 0, q1 = 0, q2 = 0, q3 = 0;
  bool gyroBool = false;
  Quat rotFix = kNoRotation;
  Vec3 initial{0, 180, 0};
  /// Stands in for the attitude on a device without a gyroscope.
  Quat testQuaternion{-0.7f, -0.5f, 0.4f, 0.4f};
  int loopert = 0;

 private:
  void OnCreate() override;
  void Update() override;
  void LateUpdate() override;
};

/// Looks around with the mouse while Left Alt is held: a gyroscope on a desktop.
class DUVOGyroEmulator : public Component {
 public:
  static void Describe(TypeInfo& type);

  float mouseSensitivity = 300;
  float clampAngle = 80;
  float rotY = 0;
  float rotX = 0;

 private:
  void Start() override;
  void Update() override;
};

/// What the rig asks of the phone it runs on.
class DUVOAndroid : public Component {
 public:
  void Init();
  void Vibrate() {}
  void Vibrate(int /*_milliseconds*/) {}
  int WidthPixels() const;
  int HeightPixels() const;
  Quat DeviceOrientation() const { return Quat(0, 0, 0, 0); }
};

class DUVOWP8 : public DUVOAndroid {};

}  // namespace pitwall::Zephron
