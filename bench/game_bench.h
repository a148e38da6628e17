#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/temp_folder.h"
#include "engine/scene/world.h"
#include "playtest/playtest.h"
#include "race/sim/race_manager.h"

namespace pitwall {

/// The whole game, playing in `folder` once `scene` runs after start-up. Null when it cannot, and then the benchmark
/// is skipped with the reason.
inline std::unique_ptr<Playtest> StartGameAt(benchmark::State& state, const TempFolder& folder,
                                             const std::string& scene) {
  PlaytestOptions options;
  options.app.dataFolder = folder.Path();
  options.app.launch.startScene = scene;
  Result<std::unique_ptr<Playtest>> game = Playtest::Start(options);
  if (!game) {
    state.SkipWithError(game.error().message.c_str());
    return nullptr;
  }
  if (const Result<> loaded = (*game)->WaitForScene(scene); !loaded) {
    state.SkipWithError(loaded.error().message.c_str());
    return nullptr;
  }
  return *std::move(game);
}

/// On a track's test field: skips qualifying, and starts the race.
inline RaceManager& StartTestRace(Playtest& game) {
  game.Wait(0.1f);
  Find<RaceManager>()->LoadRace();
  game.Wait(0.1f);
  RaceManager& race = *Find<RaceManager>();
  race.StartRace();
  return race;
}

}  // namespace pitwall
