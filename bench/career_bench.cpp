/*
 * Measures two career-wide calls, the logic update and the caching of all data, against a career
 * built up once per benchmark run. The shared helper does the whole set-up before the timing loop,
 * so only the function pointer's calls are timed.
 */
#include <benchmark/benchmark.h>

#include "career/career.h"
#include "engine/assets/resources.h"
#include "engine/core/temp_folder.h"
#include "engine/engine.h"

namespace pitwall {
namespace {

/// Times `work` on a cached career in the longest championship, with research and a build under way.
void InARunningSeason(benchmark::State& state, void (*work)()) {
  const TempFolder folder;
  const auto engine = Engine::Start({.device = {.dataFolder = folder.Path()}});
  if (!engine || !ManagementData::ResetFromCache()) return state.SkipWithError("the career did not start");

  // The season object stays the same through the loop below. Each of the five passes closes the
  // current turn, moves to the next and then applies what a completed turn brings, in that order.
  SeasonData& season = ManagementData::Season();
  season.InitSeasonData(*Slot<Resources>().Read("backend/entities/season.crown-championship.json"), {}, {});
  ManagementData::UpdateSeasonLogic();
  for (int race = 0; race < 5; ++race) {
    ManagementData::FinalizeCurrentTurnLogic();
    season.NextTurn();
    ManagementData::UpdateTurnCompletedLogic();
  }
  ManagementData::FacilitiesStaff().Facilities.Purchase();
  ManagementData::CarDev().GetProject(4).Purchase();
  // Caches the set-up's own changes, so that the first timed CacheAll already finds nothing new.
  ManagementData::CacheAll();

  for (auto _ : state) work();
}

void CareerUpdateLogic(benchmark::State& state) { InARunningSeason(state, ManagementData::UpdateLogic); }
BENCHMARK(CareerUpdateLogic)->Unit(benchmark::kMicrosecond);

void CareerCacheAllUnchanged(benchmark::State& state) {
  InARunningSeason(state, [] { ManagementData::CacheAll(); });
}
BENCHMARK(CareerCacheAllUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pitwall
