#include <benchmark/benchmark.h>

#include "engine/core/temp_folder.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "playtest/playtest.h"
#include "race/sim/race_manager.h"

namespace pitwall {
namespace {

/// The test field's race from the start to the flag, in the longest steps there are, with nothing drawn.
void RaceSimulation(benchmark::State& state) {
  const TempFolder folder;
  PlaytestOptions options;
  options.app.dataFolder = folder.Path();
  options.app.launch.startScene = "selvane";
  const auto game = Playtest::Start(options);
  if (!game) return state.SkipWithError(game.error().message.c_str());
  if (const Result<> loaded = (*game)->WaitForScene("selvane"); !loaded)
    return state.SkipWithError(loaded.error().message.c_str());
  (*game)->Wait(0.1f);
  Find<RaceManager>()->LoadRace();
  (*game)->Wait(0.1f);

  RaceManager& race = *Find<RaceManager>();
  race.StartRace();
  for (auto _ : state) {
    while (!race.IsRaceFinished()) (*game)->GetEngine().Frame(Time::kMaxStep / Time::Scale());
  }
  state.counters["gameSeconds"] = benchmark::Counter(race.raceTimeSinceStart, benchmark::Counter::kIsRate);
}
BENCHMARK(RaceSimulation)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pitwall
