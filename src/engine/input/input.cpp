/*
 * Turns the events queued by `Push` into the state that the game reads during one logic frame.
 * `BeginFrame` first clears what lasts a single frame, then applies events in order until one
 * flips a switch; the rest wait for the next call.
 */
#include "engine/input/input.h"

namespace pitwall {
namespace {

template <class... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};

/// Says whether that changed it.
bool Flip(Switch& state, bool down) {
  state.Set(down);
  return state.pressed || state.released;
}

}  // namespace

void Input::BeginFrame() {
  for (Switch& key : _keys) key = {key.held};
  for (Switch& button : _padButtons) button = {button.held};
  _pointer.button = {_pointer.button.held};
  _pointer.movement = Vec2(0);
  _pointer.wheel = 0;
  _typed.clear();

  bool flipped = false;
  const Overloaded apply{
      [&](const KeyEvent& event) { flipped = Flip(_keys[static_cast<int>(event.key)], event.down); },
      [&](const PadButtonEvent& event) { flipped = Flip(_padButtons[static_cast<int>(event.button)], event.down); },
      [&](const PadAxisEvent& event) { _padAxes[static_cast<int>(event.axis)] = event.value; },
      [&](const PadCountEvent& event) { _connectedPads = event.connected; },
      [&](const WheelEvent& event) { _pointer.wheel += event.notches; },
      [&](const TextEvent& event) { _typed += event.text; },
      [&](const PointerEvent& event) {
        // A finger that lands anew has no earlier place to measure from, so it gives no jump in
        // movement.
        if (_pointer.IsPresent()) _pointer.movement += event.position - _pointer.position;
        _pointer.position = event.position;
        _pointer.touch = event.touch;
        flipped = Flip(_pointer.button, event.down);
      },
  };
  // The event that flips is popped too. A down and an up queued together show as pressed in this
  // frame and released in the next.
  for (; !flipped && !_queue.empty(); _queue.pop_front()) std::visit(apply, _queue.front());
}

}  // namespace pitwall
