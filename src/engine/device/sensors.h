#pragma once

#include "engine/core/math.h"

namespace pitwall {

class Input;

/// Motion sensors and the compass. `Slot<Sensors>()`. Where the machine has no gyroscope, one can be emulated: dragging
/// with the pointer turns it.
///
/// The attitude is the device's, in the engine's axes: held in landscape with the screen up and its top away from
/// the player, it is no rotation. A camera takes it over as `kAttitudeToView * attitude * kScreenTurn`.
class Sensors {
 public:
  /// What turns an attitude into a view, about the world axes, and then about the device's own.
  static Quat AttitudeToView();
  static Quat ScreenTurn();
  /// The attitude that gives a view of these Euler angles.
  static Quat AttitudeForView(Vec3 eulerDegrees);

  bool hasAccelerometer = false;
  bool hasCompass = false;

  /// Switched on by whoever reads it.
  bool gyroEnabled = false;
  bool compassEnabled = false;

  Quat attitude = kNoRotation;
  /// In units of gravity; lying flat with the screen up it reads (0, 0, -1) as on a phone.
  Vec3 acceleration{0, 0, -1};
  /// Degrees from north.
  float magneticHeading = 0;

  /// Makes the gyroscope one that the pointer turns; `Device::hasGyroscope` follows.
  void EmulateGyroscope();
  bool IsEmulated() const { return _emulated; }
  /// Turns the emulated gyroscope to a view of this pitch and yaw, in degrees.
  void SetEmulatedView(Vec2 degrees);
  /// Once a frame, after the input: the emulated gyroscope follows a drag.
  void Follow(const Input& input);
  /// The pointer's drag that goes on now is another's, such as a swipe, and turns nothing until the button is up.
  void LeaveDrag() { _dragTaken = true; }

  /// Degrees of view for each pixel dragged.
  float dragDegreesPerPixel = 0.25f;

 private:
  bool _emulated = false;
  bool _dragTaken = false;
  Vec2 _view{0};
};

}  // namespace pitwall
