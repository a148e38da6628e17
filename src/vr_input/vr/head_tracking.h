#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace pitwall::Zephron {

class UniversalVRViewer;

/// Turns its object with the gyroscope. Disables itself on a device without one.
class GyroCamera : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Adds the parent's rotation.
  bool localRotation = true;
  float initialYAngle = 0;
  float appliedGyroYAngle = 0;
  float calibrationYAngle = 0;

  /// From the next frame on, the view's yaw of this moment becomes the one it had at start.
  void CalibrateYAngle() { calibrationYAngle = appliedGyroYAngle - initialYAngle; }

  /// The world rotation that an attitude gives, before the parent and the calibration.
  static Quat ViewOf(Quat attitude);

 private:
  void Start() override;
  void Update() override;
};

/// Turns its object from the accelerometer and the compass, on phones without a gyroscope.
class NoGyroHeadTracking : public Component {
 public:
  static void Describe(TypeInfo& type);

  float rotationSpeed = 2.5f;
  std::string noCompassTestFlag = "TEST_NO_COMPASS";
  std::string debugFlag = "DEBUG";
  bool useStartingHeading = true;
  float startingHeading = 0;
  Signal<> onCompassCalibrationStarted;
  Signal<> onCompassCalibrationFinished;
  float timeToWaitForCompassCalibration = 1;
  bool compassFinishedCalibrating = false;
  bool lockUpsideDown = true;
  bool lockHorizontalAxis = false;
  bool lockVerticalAxis = false;
  bool enableOnlyInVR = true;
  bool useTilt = false;
  bool useTiltOnlyWhenCompassIsDisabled = true;
  float accelometerXTiltZone = 0.2f;
  Signal<> onTiltLeftEvent;
  Signal<float> onTiltEvent;
  Signal<> onTiltRightEvent;
  bool tiltEventOnEveryFrame = false;
  bool tilted = false;
  Vec3 accelerator{0};
  float heading = 0;

  void StartCompassCalibration();

  /// Pitch from a smoothed acceleration, in degrees, with the lock against turning over.
  static float PitchOf(Vec3 acceleration, bool lockUpsideDown);
  /// Yaw from it, before the heading is added.
  static float YawOf(Vec3 acceleration);

 private:
  void Start() override;
  void Update() override;
  Routine Calibrate();
  void Tilt(bool compassOn);
  /// For builds with the debug flag: what the sensors read and what was made of it.
  void ShowReadout();

  Ref<Object> _readout;
  Ref<Object> _cameraParent;
  bool _compassOn = false;
};

/// Turns a scene's content so that it starts in front of the viewer.
class CenterViewDirectionVR : public Component {
 public:
  static void Describe(TypeInfo& type);

  bool onlyVR = true;

  void RecenterOrigional();
  void RecenterCurrent();
  void RecenterOnTarget(Ref<Object> target);

 private:
  void Start() override;

  Vec3 _viewAngle{0};
  Ref<Component> _vrCam;
};

/// Turns its object by dragging.
class TouchMouseCamera : public Component {
 public:
  static void Describe(TypeInfo& type);

  float panSensitivity = 5;
  bool pressed = false;
  float last_y = 0;
  float last_x = 0;

 protected:
  void Update() override;
  void Drag();
};

/// Dragging, and the arrow keys while not dragging: a headset on a desktop.
class VREmulatorInput : public TouchMouseCamera {
 private:
  void Update() override;
};

/// Keeps its object at a target's position.
class TrackPosition : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Object> target;
  Vec3 offset{0};
  bool keepSameParent = true;

  void SetTarget(Ref<Object> t);

 private:
  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }
  void Follow();
};

}  // namespace pitwall::Zephron
