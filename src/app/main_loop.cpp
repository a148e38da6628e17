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

/// The game's target frame rate, else the display's. Where the display paces the frames as well, each frame still
/// waits for it; where it does not, as on a virtual display, this keeps the game from drawing as fast as it can.
std::chrono::steady_clock::duration FramePeriod(const Window& window) {
  int rate = Time::TargetFrameRate();
  if (rate <= 0) rate = window.RefreshRate();
  if (rate <= 0) rate = kDefaultFrameRate;
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

}  // namespace

void RunMainLoop(Engine& engine, Window& window) {
  SystemInput system(window);
  Input& input = Slot<Input>();
  auto previous = std::chrono::steady_clock::now();

  while (!Engine::IsQuitting() && !system.WasClosed()) {
    std::this_thread::sleep_until(previous + (system.IsInBackground() ? kBackgroundNap : FramePeriod(window)));
    const auto now = std::chrono::steady_clock::now();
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
