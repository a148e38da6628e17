/*
 * Measures what a frame costs the interface when every text is set to the value it already has.
 * The widgets and their strings are built before timing, and drawing is left for a single pass
 * afterwards that only counts draw calls.
 */
#include <benchmark/benchmark.h>

#include "engine/core/temp_folder.h"
#include "engine/device/window.h"
#include "engine/engine.h"
#include "engine/render/gpu/state.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace pitwall {
namespace {

/// A table of 500 widgets whose texts are all written again, unchanged, in every frame. Timed up to drawing.
void UiUnchangedFrame(benchmark::State& state) {
  const TempFolder folder;
  const auto window = Window::Open({.headless = true});
  const auto engine = Engine::Start({.device = {.dataFolder = folder.Path()}});
  // Reports the window's error if the window failed, and the engine's otherwise.
  if (!window || !engine) return state.SkipWithError((window ? engine.error() : window.error()).message.c_str());

  Canvas& canvas = Object::Create("table").Add<Canvas>();
  canvas.direction = Direction::Grid;
  canvas.columns = 4;
  std::vector<std::pair<Text*, std::string>> cells;
  // 100 rows with 4 cells each make 100 + 400 = 500 widgets.
  for (int row = 0; row < 100; ++row) {
    Widget& line = Object::Create("row", &canvas.GetObject()).Add<Widget>();
    line.ApplyStyle("Row cardFace");
    for (int column = 0; column < 4; ++column) {
      cells.emplace_back(&Object::Create("cell", &line.GetObject()).Add<Text>(), fmt::format("{}:{:02} ", row, column));
    }
  }

  for (auto _ : state) {
    for (const auto& [cell, text] : cells) cell->SetText(text);
    (*engine)->Frame(1.0f / 60, [&] { canvas.Refresh(); });
  }

  // Cleared just before the one draw, so the figure is for a single frame.
  Slot<gpu::Counters>() = {};
  Canvas::DrawScreen(gpu::Target(Slot<Device>().screenSize));
  state.counters["drawCalls"] = Slot<gpu::Counters>().drawCalls;
}
BENCHMARK(UiUnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pitwall
