/*
 * Drains SDL's event queue once a frame and passes on what it finds. `Pump` hands each event to
 * `Translate`, which pushes keys, text and pointer events into `Input`, leaves controllers to
 * `TranslateController`, and writes sensor readings straight to `Slot<Sensors>()`. Closing and
 * going to the background only set flags here, for the owner to ask about. What is pushed shows up
 * in the game at a later `Input::BeginFrame`.
 */
#include "engine/input/system_input.h"

#include <SDL.h>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "engine/device/device.h"
#include "engine/device/sensors.h"
#include "engine/device/window.h"

namespace pitwall {
namespace {

void PushKey(const SDL_KeyboardEvent& event, Input& input) {
  const SDL_Keycode code = event.keysym.sym;
  // Pasting arrives as ordinary typed text. Key repeats are filtered only further down, so holding
  // the keys pastes again. SDL hands over ownership of the clipboard text, hence the `SDL_free`
  // once the event has its copy.
  if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL) && event.state == SDL_PRESSED) {
    char* pasted = SDL_GetClipboardText();
    input.Push(TextEvent{pasted});
    SDL_free(pasted);
  }
  // SDL calls these three "AC Back", "Keypad Enter" and "Left Alt", which are not the names in
  // `Key`, so they are matched by code. Other keys go by SDL's name, and those without a
  // counterpart are dropped.
  const std::optional<Key> key = code == SDLK_AC_BACK    ? Key::Escape
                                 : code == SDLK_KP_ENTER ? Key::Return
                                 : code == SDLK_LALT     ? Key::LeftAlt
                                                         : ParseEnum<Key>(SDL_GetKeyName(code));
  if (key && !event.repeat) input.Push(KeyEvent{*key, event.state == SDL_PRESSED});
}

}  // namespace

SystemInput::SystemInput(const Window& window) : _window(window) {
  // Failure costs only the controllers; keyboard and pointer go on working.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogWarning("Controllers cannot be used: {}", SDL_GetError());
  OpenSensors();
}

SystemInput::~SystemInput() {
  // Devices are closed while their subsystems are still running.
  for (const auto& [id, controller] : _controllers) SDL_GameControllerClose(controller);
  for (SDL_Sensor* sensor : _sensors) SDL_SensorClose(sensor);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void SystemInput::OpenSensors() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  Sensors& sensors = Slot<Sensors>();
  for (int index = 0; index < SDL_NumSensors(); ++index) {
    const SDL_SensorType type = SDL_SensorGetDeviceType(index);
    if (type != SDL_SENSOR_ACCEL && type != SDL_SENSOR_GYRO) continue;
    SDL_Sensor* sensor = SDL_SensorOpen(index);
    if (!sensor) continue;
    _sensors.push_back(sensor);
    // Set only after the sensor has opened, so a gyroscope that is listed but cannot be used is
    // not announced.
    if (type == SDL_SENSOR_GYRO) Slot<Device>().hasGyroscope = true;
    if (type == SDL_SENSOR_ACCEL) sensors.hasAccelerometer = true;
    LogInfo("Sensor: {}", SDL_SensorGetName(sensor) ? SDL_SensorGetName(sensor) : "unnamed");
  }
}

void SystemInput::TranslateSensor(const SDL_SensorEvent& event) {
  SDL_Sensor* sensor = SDL_SensorFromInstanceID(event.which);
  if (!sensor) return;
  Sensors& sensors = Slot<Sensors>();
  // The platform's axes are right-handed; the engine's are not, so z turns around.
  const Vec3 reading{event.data[0], event.data[1], -event.data[2]};
  if (SDL_SensorGetType(sensor) == SDL_SENSOR_ACCEL) {
    // From m/s² to multiples of gravity, turned to point the way gravity pulls: a device at rest
    // that reads 9.80665 along y gives -1 there.
    sensors.acceleration = -reading / SDL_STANDARD_GRAVITY;
    return;
  }
  // Timestamps are in milliseconds. The first reading has nothing to measure from and counts as 0
  // seconds, which the test below discards.
  const float seconds = _lastGyro == 0 ? 0 : static_cast<float>(event.timestamp - _lastGyro) / 1000;
  // Noted even when the reading goes unused, so that turning the gyroscope on later does not add
  // the time it was off.
  _lastGyro = event.timestamp;
  const float speed = glm::length(reading);
  // A speed of 0 has no axis to divide out, and after a gap of over a second one reading says too
  // little about the turn.
  if (!sensors.gyroEnabled || sensors.IsEmulated() || speed <= 0 || seconds <= 0 || seconds > 1) return;
  // Mirroring z reverses the sense of rotation, hence the minus: 2 radians a second about y for 10
  // ms turns by -0.02. Multiplying on the right turns about the device's own axes, and normalising
  // keeps rounding errors from building up.
  sensors.attitude = glm::normalize(sensors.attitude * glm::angleAxis(-speed * seconds, reading / speed));
}

void SystemInput::Pump(Input& input, bool wantsText) {
  if (wantsText && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!wantsText && SDL_IsTextInputActive()) SDL_StopTextInput();
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, input);
}

void SystemInput::Translate(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_QUIT:
      _closed = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      _inBackground = event.type == SDL_APP_WILLENTERBACKGROUND;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) _inBackground = true;
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) _inBackground = false;
      // A minimised window may come back maximised instead of restored, so both end the background
      // state.
      if (event.window.event == SDL_WINDOWEVENT_MAXIMIZED) _inBackground = false;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      PushKey(event.key, input);
      break;
    case SDL_TEXTINPUT:
      input.Push(TextEvent{event.text.text});
      break;
    // SDL reports the first finger as a mouse of its own.
    case SDL_MOUSEMOTION:
      PushPointer(input, {event.motion.x, event.motion.y}, event.motion.which);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons leave `_pointerDown` alone and still report the position. Motion events
      // reuse the flag, since every `PointerEvent` has to say whether the pointer is down.
      if (event.button.button == SDL_BUTTON_LEFT) _pointerDown = event.button.state == SDL_PRESSED;
      PushPointer(input, {event.button.x, event.button.y}, event.button.which);
      break;
    case SDL_MOUSEWHEEL:
      input.Push(WheelEvent{event.wheel.preciseY});
      break;
    case SDL_SENSORUPDATE:
      TranslateSensor(event.sensor);
      break;
    default:
      TranslateController(event, input);
  }
}

void SystemInput::TranslateController(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
        // On arrival `which` is a device index, on removal an instance id. The map is keyed by the
        // instance id so that the removal below finds its controller.
        _controllers[SDL_JoystickGetDeviceInstanceID(event.cdevice.which)] = controller;
      }
      input.Push(PadCountEvent{static_cast<int>(_controllers.size())});
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (const auto removed = _controllers.extract(event.cdevice.which)) SDL_GameControllerClose(removed.mapped());
      input.Push(PadCountEvent{static_cast<int>(_controllers.size())});
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // `PadButton` lists its values in SDL's order up to the right of the D-pad, so the cast
      // holds up to there and later buttons are dropped.
      if (event.cbutton.button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) break;
      input.Push(PadButtonEvent{static_cast<PadButton>(event.cbutton.button), event.cbutton.state == SDL_PRESSED});
      break;
    case SDL_CONTROLLERAXISMOTION: {
      const auto axis = static_cast<PadAxis>(event.caxis.axis);
      // The raw range is lopsided: -32768 / 32767 falls just below -1 and is raised to it.
      const float value = std::max(static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
      // SDL counts down as positive on sticks, the engine up.
      input.Push(PadAxisEvent{axis, axis == PadAxis::LeftY || axis == PadAxis::RightY ? -value : value});
      break;
    }
    default:
      break;
  }
}

void SystemInput::PushPointer(Input& input, IVec2 position, unsigned mouse) const {
  // From window units to pixels: with a window of 1280x720 units and 2560x1440 pixels, (100, 50)
  // becomes (200, 100).
  const Vec2 pixels = Vec2(position) * Vec2(_window.PixelSize()) / Vec2(_window.Size());
  input.Push(PointerEvent{pixels, _pointerDown, mouse == SDL_TOUCH_MOUSEID});
}

}  // namespace pitwall
