#pragma once

#include <map>
#include <vector>

#include "engine/input/input.h"

union SDL_Event;
// The library's own names for these two handles, declared here to keep its headers out of ours.
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier)
struct _SDL_Sensor;          // NOLINT(bugprone-reserved-identifier)
struct SDL_SensorEvent;

namespace pitwall {

class Window;

/// Feeds `Input` from the operating system: keys, mouse, touch, and controllers as they come and go.
class SystemInput {
 public:
  explicit SystemInput(const Window& window);
  ~SystemInput();
  SystemInput(const SystemInput&) = delete;
  SystemInput& operator=(const SystemInput&) = delete;

  /// Once a frame. `wantsText` brings up the on-screen keyboard where there is one.
  void Pump(Input& input, bool wantsText);

  bool WasClosed() const { return _closed; }
  bool IsInBackground() const { return _inBackground; }

 private:
  void Translate(const SDL_Event& event, Input& input);
  void TranslateController(const SDL_Event& event, Input& input);
  void PushPointer(Input& input, IVec2 position, unsigned mouse) const;
  void OpenSensors();
  void TranslateSensor(const SDL_SensorEvent& event);

  const Window& _window;
  std::map<int, _SDL_GameController*> _controllers;
  std::vector<_SDL_Sensor*> _sensors;
  unsigned _lastGyro = 0;
  bool _pointerDown = false;
  bool _closed = false;
  bool _inBackground = false;
};

}  // namespace pitwall
