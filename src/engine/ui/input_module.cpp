/*
 * Turns the state of pointer, keys and pad into calls of the event system: first the pointer, then
 * moves of the focus, then the submit switch, which so comes after the focus has moved. The last
 * direction and the time of the next repeat are kept from one `Process` to the next.
 */
#include "engine/ui/input_module.h"

#include "engine/core/time.h"
#include "engine/ui/event_system.h"

namespace pitwall {
namespace {

constexpr float kDeadZone = 0.5f;
constexpr double kFirstRepeat = 0.4;
constexpr double kRepeat = 0.1;

IVec2 DirectionOf(Vec2 axes) {
  const Vec2 strength = glm::abs(axes);
  if (std::max(strength.x, strength.y) < kDeadZone) return IVec2(0);
  // On a tie the vertical wins: (0.7, 0.7) gives (0, -1), which is up, since the result has y
  // downward.
  return strength.x > strength.y ? IVec2(axes.x > 0 ? 1 : -1, 0) : IVec2(0, axes.y > 0 ? -1 : 1);
}

}  // namespace

void StandardInputModule::Process(EventSystem& events) {
  const Input& input = Slot<Input>();
  const Pointer& pointer = input.GetPointer();
  const Hit hit = pointer.IsPresent() ? EventSystem::HitAt(pointer.position) : Hit();
  events.Point(hit, pointer.button);
  if (pointer.wheel != 0) events.TurnWheel(hit, pointer.wheel);

  const Navigation navigation = ReadNavigation();
  Steer(events, navigation.axes);
  if (input[Key::Tab].pressed) events.FocusNext();
  events.Submit(navigation.submit);
}

StandardInputModule::Navigation StandardInputModule::ReadNavigation() {
  const Input& input = Slot<Input>();
  const auto held = [&](Key key, PadButton button) { return input[key].held || input[button].held ? 1.0f : 0.0f; };
  return {{input[PadAxis::LeftX] + held(Key::Right, PadButton::DpRight) - held(Key::Left, PadButton::DpLeft),
           input[PadAxis::LeftY] + held(Key::Up, PadButton::DpUp) - held(Key::Down, PadButton::DpDown)},
          input[Key::Return] | input[Key::Space] | input[PadButton::A]};
}

void StandardInputModule::Steer(EventSystem& events, Vec2 axes) {
  const IVec2 direction = DirectionOf(axes);
  // A return to rest is stored too, so the next push counts as fresh. A held direction moves at
  // once, again after 0.4, and then at least 0.1 apart.
  const bool fresh = direction != std::exchange(_direction, direction);
  if (direction == IVec2(0) || (!fresh && (moveOneElementPerAxisPress || Time::RealNow() < _nextRepeat))) return;
  _nextRepeat = Time::RealNow() + (fresh ? kFirstRepeat : kRepeat);
  events.Move(direction);
}

}  // namespace pitwall
