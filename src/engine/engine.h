#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/result.h"
#include "engine/core/slots.h"
#include "engine/device/device.h"
#include "engine/render/gpu/target.h"

namespace pitwall {

/// All that is handed in from outside: the same options and the same inputs give the same run.
struct EngineOptions {
  Device device;
  std::string language = "en";
  /// Of the game's random numbers and of the looks' (`Random::Game`, `Random::Looks`).
  std::uint64_t seed = 0;
  /// Null for the system's.
  std::unique_ptr<Clock> clock;
};

/// One run of the application: owns the slots and drives the frames.
class Engine {
 public:
  static Result<std::unique_ptr<Engine>> Start(EngineOptions options);
  /// Tells the components that the application quits, then destroys them.
  ~Engine();

  /// Lets real time pass, in as many logic frames as it takes. The last of them calls `draw`.
  void Frame(float realSeconds, const std::function<void()>& draw = {});
  /// The world, and the interface on top of it. Needs an open window.
  static void Draw(const gpu::Target& screen);
  /// When the application goes to the background, and when it comes back.
  void SetPaused(bool paused);

  /// The main loop ends after this frame.
  static void Quit();
  static bool IsQuitting();

 private:
  Engine() = default;
  void LogicFrame(float realSeconds, float gameSeconds, const std::function<void()>& draw);

  Slots _slots;
  bool _paused = false;
};

}  // namespace pitwall
