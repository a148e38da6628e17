#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pitwall::Zephron::UniversalInput {

/// Input that a VR platform hands in ahead of every other source. An exclusive one hides the rest.
class InputSupplier {
 public:
  virtual ~InputSupplier() = default;

  virtual float GetAxis(std::string_view /*name*/) { return 0; }
  virtual bool GetButton(std::string_view /*name*/) { return false; }
  virtual bool GetButtonUp(std::string_view /*name*/) { return false; }
  virtual bool GetButtonDown(std::string_view /*name*/) { return false; }
  virtual bool IsActive() { return true; }
  virtual bool IsExclusive() { return false; }
};

/// The pointing controller of one headset. No runtime of this game drives one, so it answers nothing.
class DaydreamInputSupplier : public InputSupplier {
 public:
  static inline Vec2 lastTouchPos{0};

  float GetAxis(std::string_view /*name*/) override { return 0; }
  bool GetButton(std::string_view /*name*/) override { return false; }
  bool GetButtonUp(std::string_view /*name*/) override { return false; }
  bool GetButtonDown(std::string_view /*name*/) override { return false; }
};

/// The readings of that controller and the tags of its button labels: all at rest.
struct DaydreamInput {
  static constexpr std::string_view LABEL_INSIDE_TOUCH = "Daydream.Label.InsideTouch";
  static constexpr std::string_view LABEL_OUTSIDE_TOUCH = "Daydream.Label.OutsideTouch";
  static constexpr std::string_view LABEL_INSIDE_APP = "Daydream.Label.InsideApp";
  static constexpr std::string_view LABEL_OUTSIDE_APP = "Daydream.Label.OutsideApp";

  static inline bool settingAppButtonIsBack = false;
  static inline bool settingTouchPadToAxis = false;

  static Quat directOrientation() { return Quat(1, 0, 0, 0); }
  static Vec3 directGyro() { return Vec3(0); }
  static Vec3 directAccel() { return Vec3(0); }
  static Vec2 directTouchPos() { return Vec2(0); }
  static bool directIsTouching() { return false; }
  static bool directTouchDown() { return false; }
  static bool directTouchUp() { return false; }
  static bool directClickButton() { return false; }
  static bool directClickButtonDown() { return false; }
  static bool directClickButtonUp() { return false; }
  static bool directAppButton() { return false; }
  static bool directAppButtonDown() { return false; }
  static bool directAppButtonUp() { return false; }
  static Object* FindControllerModel() { return nullptr; }
  static Object* FindControllerLaserModel() { return nullptr; }
};

}  // namespace pitwall::Zephron::UniversalInput

namespace pitwall {

/// Places for that controller's labels and pointer in a scene; they do nothing.
class DaydreamControllerLabels : public Component {};

namespace Zephron::Internal {
class DaydreamPointerToGazeObject : public Component {};
}  // namespace Zephron::Internal

}  // namespace pitwall
