#include <array>
#include <fstream>
#include <string>

#include "engine/core/temp_folder.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/render/gpu/state.h"
#include "engine/render/gpu/target.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game_bench.h"
#include "playtest/playtest.h"
#include "race/bridge/packaged_track.h"
#include "race/sim/race_manager.h"

namespace pitwall {
namespace {

/// The most memory that the process has held, in MiB.
double PeakMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

/// The test field's race under way at 1280x720, with the HUD: each frame is simulated and drawn to the screen by
/// whatever the machine renders with.
void RaceViewFrame(benchmark::State& state) {
  const TempFolder folder;
  const std::unique_ptr<Playtest> game = StartGameAt(state, folder, "selvane");
  if (!game) return;
  StartTestRace(*game);
  game->Wait(5);
  // Opens the headless window that drawing needs.
  if (const auto picture = game->Screenshot(); !picture) return state.SkipWithError(picture.error().message.c_str());

  const IVec2 size = Slot<Device>().screenSize;
  for (auto _ : state) {
    game->GetEngine().Frame(1.0f / 60, [&] {
      Engine::Draw(gpu::Target::Screen(size));
      gpu::Finish();
    });
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(gpu::DriverName());
  state.counters["cars"] = static_cast<double>(Find<RaceManager>()->cars.size());
  state.counters["peakMiB"] = PeakMiB();
}
BENCHMARK(RaceViewFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

/// From the request until the scene runs, for each track, its bundle mounted as the loading scene leaves it.
void TrackLoad(benchmark::State& state) {
  static constexpr std::array kTracks = {"akimori",  "harnwald", "kirevik", "monteluce",
                                         "novaport", "ombara",   "selvane", "zahrat"};
  const TempFolder folder;
  const std::unique_ptr<Playtest> game = StartGameAt(state, folder, "showcase");
  if (!game) return;
  const std::string track = kTracks[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(track);
  if (const Result<> mounted = MountPackagedTrack(track); !mounted)
    return state.SkipWithError(mounted.error().message.c_str());
  for (auto _ : state) {
    Slot<Scenes>().Load(track);
    if (const Result<> loaded = game->WaitForScene(track); !loaded)
      return state.SkipWithError(loaded.error().message.c_str());
    state.PauseTiming();
    Slot<Scenes>().Load("showcase");
    (void)game->WaitForScene("showcase");
    state.ResumeTiming();
  }
}
BENCHMARK(TrackLoad)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace pitwall
