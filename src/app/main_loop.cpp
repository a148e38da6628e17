/*
 * Paces and runs the frames: wait, measure the time, take the input, then update, draw and
 * present. In the background the loop keeps pumping input at a slower pace, but pauses the engine
 * and skips the frame.
 */
#include "app/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/core/time.h"
#include "engine/device/window.h"
#include "engine/engine.h"
#include "engine/input/system_input.h"
#include "engine/ui/event_system.h"

namespace pitwall {
namespace {

using namespace std::chrono_literals;

/// The pace where neither the game nor the display sets one.
constexpr int kDefaultFrameRate = 60;
constexpr auto kBackgroundNap = 50ms;

}  // namespace

// A target of 30 on a 144 Hz display gives 33.3 ms; 0 and 144 give 6.9 ms; 0 and 0 give 16.7 ms.
std::chrono::steady_clock::duration FramePeriod(int targetFrameRate, int displayRate) {
  const int rate = targetFrameRate > 0 ? targetFrameRate : displayRate > 0 ? displayRate : kDefaultFrameRate;
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

void RunMainLoop(Engine& engine, Window& window) {
  SystemInput system(window);
  Input& input = Slot<Input>();
  auto previous = std::chrono::steady_clock::now();

  while (!Engine::IsQuitting() && !system.WasClosed()) {
    // Counted from the last wake-up, so a frame's own work is part of its period. After an
    // overlong frame this returns at once.
    std::this_thread::sleep_until(previous + (system.IsInBackground()
                                                  ? kBackgroundNap
                                                  : FramePeriod(Time::TargetFrameRate(), window.RefreshRate())));
    const auto now = std::chrono::steady_clock::now();
    // Renewed in the background too, so the first frame afterwards does not get the whole absence
    // as its elapsed time.
    const std::chrono::duration<float> elapsed = now - std::exchange(previous, now);

    system.Pump(input, Slot<EventSystem>().WantsText());
    engine.SetPaused(system.IsInBackground());
    if (system.IsInBackground()) continue;

    Slot<Device>().screenSize = window.PixelSize();
    engine.Frame(elapsed.count(), [&] {
      Engine::Draw(gpu::Target::Screen(window.PixelSize()));
      window.Present();
    });
    if (input[Key::F11].pressed) window.SetFullScreen(!window.IsFullScreen());
  }
}

}  // namespace pitwall
