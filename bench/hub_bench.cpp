#include <ctime>

#include "career/career.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/world.h"
#include "game_bench.h"
#include "playtest/commands.h"
#include "playtest/playtest.h"
#include "screens/hub/ui_career_menu_manager.h"

namespace pitwall {
namespace {

double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The idle hub of a running season, where a change is cached and synced with the embedded backend: each iteration is
/// one change, from the mark until the sync is done. Budget: no frame above 16 ms of CPU.
void HubFramesDuringCacheAndSync(benchmark::State& state) {
  const TempFolder folder;
  const std::unique_ptr<Playtest> game = StartGameAt(state, folder, "main_menu");
  if (!game) return;
  if (const Result<Json> hub = RunCommand(*game, "play hub"); !hub)
    return state.SkipWithError(hub.error().message.c_str());

  double worst = 0;
  int frames = 0;
  for (auto _ : state) {
    ManagementData::Currencies().SoftCurrency.IncreaseUnitAmount(1);
    Find<UICareerMenuManager>()->MarkForCache();
    bool syncing = false, synced = false;
    for (int frame = 0; frame < 600 && !synced; ++frame, ++frames) {
      const double start = ThreadCpuMilliseconds();
      game->Step();
      worst = std::max(worst, ThreadCpuMilliseconds() - start);
      const bool idle = ManagementData::GetDataState() == ManagementData::DataProcessingState::IDLE;
      synced = syncing && idle;
      syncing = syncing || !idle;
    }
    if (!synced) return state.SkipWithError("the sync did not end");
  }
  state.counters["worstFrameMs"] = worst;
  state.counters["frames"] = frames;
}
BENCHMARK(HubFramesDuringCacheAndSync)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace pitwall
