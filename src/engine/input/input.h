#pragma once

#include <array>
#include <deque>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace pitwall {

// Members are named as SDL names them.
enum class Key { Escape, Return, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, C, F2, F11, LeftAlt };
enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpUp,
  DpDown,
  DpLeft,
  DpRight
};
/// Sticks go from -1 to 1, right and up being positive; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

struct KeyEvent {
  Key key;
  bool down;
};
struct PadButtonEvent {
  PadButton button;
  bool down;
};
struct PadAxisEvent {
  PadAxis axis;
  float value;
};
struct PadCountEvent {
  int connected;
};
/// The mouse with its left button, or the first finger. In pixels from the top left.
struct PointerEvent {
  Vec2 position;
  bool down;
  bool touch = false;
};
/// In notches; positive is away from the player.
struct WheelEvent {
  float notches;
};
struct TextEvent {
  std::string text;
};
using InputEvent =
    std::variant<KeyEvent, PadButtonEvent, PadAxisEvent, PadCountEvent, PointerEvent, WheelEvent, TextEvent>;

/// A key or button in the current logic frame.
struct Switch {
  bool held = false;
  bool pressed = false;
  bool released = false;

  void Set(bool down) {
    pressed |= down && !held;
    released |= !down && held;
    held = down;
  }
  Switch operator|(const Switch& other) const {
    return {held || other.held, pressed || other.pressed, released || other.released};
  }
};

struct Pointer {
  Vec2 position{-1};
  /// Since the previous frame.
  Vec2 movement{0};
  Switch button;
  float wheel = 0;
  bool touch = false;

  /// A finger is nowhere once it is lifted.
  bool IsPresent() const { return position.x >= 0 && (!touch || button.held || button.released); }
};

/// What the player is doing in this logic frame. All controllers count as one. `Slot<Input>()`.
class Input {
 public:
  const Switch& operator[](Key key) const { return _keys[static_cast<int>(key)]; }
  const Switch& operator[](PadButton button) const { return _padButtons[static_cast<int>(button)]; }
  float operator[](PadAxis axis) const { return _padAxes[static_cast<int>(axis)]; }
  int ConnectedPads() const { return _connectedPads; }
  const Pointer& GetPointer() const { return _pointer; }
  const std::string& TypedText() const { return _typed; }

  /// Hides the rest of this press from those who ask later.
  void Consume(Key key) { _keys[static_cast<int>(key)] = {}; }

  /// Takes effect in the next logic frame.
  void Push(InputEvent event) { _queue.push_back(std::move(event)); }
  /// Takes in queued events, but no more than one press or release, so that none is lost or changes places.
  void BeginFrame();

 private:
  static constexpr int kSwitches = 32;

  std::deque<InputEvent> _queue;
  std::array<Switch, kSwitches> _keys;
  std::array<Switch, kSwitches> _padButtons;
  std::array<float, 6> _padAxes{};
  int _connectedPads = 0;
  Pointer _pointer;
  std::string _typed;
};

}  // namespace pitwall
