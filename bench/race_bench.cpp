#include "engine/core/temp_folder.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game_bench.h"
#include "playtest/playtest.h"
#include "race/sim/race_manager.h"

namespace pitwall {
namespace {

/// The test field's race from the start to the flag, in the longest steps there are, with nothing drawn.
void RaceSimulation(benchmark::State& state) {
  const TempFolder folder;
  const std::unique_ptr<Playtest> game = StartGameAt(state, folder, "selvane");
  if (!game) return;
  RaceManager& race = StartTestRace(*game);
  for (auto _ : state) {
    while (!race.IsRaceFinished()) game->GetEngine().Frame(Time::kMaxStep / Time::Scale());
  }
  state.counters["gameSeconds"] = benchmark::Counter(race.raceTimeSinceStart, benchmark::Counter::kIsRate);
}
BENCHMARK(RaceSimulation)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pitwall
