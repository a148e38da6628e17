#include "engine/device/sensors.h"

#include "engine/core/slots.h"
#include "engine/device/device.h"
#include "engine/input/input.h"

namespace pitwall {

Quat Sensors::AttitudeToView() { return FromEuler({90, 180, 0}); }

Quat Sensors::ScreenTurn() { return FromEuler({0, 0, 180}); }

Quat Sensors::AttitudeForView(Vec3 eulerDegrees) {
  return glm::normalize(glm::inverse(AttitudeToView()) * FromEuler(eulerDegrees) * glm::inverse(ScreenTurn()));
}

void Sensors::EmulateGyroscope() {
  _emulated = true;
  Slot<Device>().hasGyroscope = true;
  attitude = AttitudeForView(Vec3(_view, 0));
}

void Sensors::SetEmulatedView(Vec2 degrees) {
  _view = degrees;
  if (_emulated) attitude = AttitudeForView(Vec3(_view, 0));
}

void Sensors::Follow(const Input& input) {
  const Pointer& pointer = input.GetPointer();
  if (!pointer.button.held) _dragTaken = false;
  if (!_emulated || !pointer.button.held || pointer.button.pressed || _dragTaken) return;
  // Dragging moves the world with the hand, as on a touch screen: a drag down (pointer rows count downward) looks up,
  // a drag to the right looks left.
  _view.x = std::clamp(_view.x - pointer.movement.y * dragDegreesPerPixel, -89.0f, 89.0f);
  _view.y = Repeat(_view.y - pointer.movement.x * dragDegreesPerPixel, 360);
  attitude = AttitudeForView(Vec3(_view, 0));
}

}  // namespace pitwall
