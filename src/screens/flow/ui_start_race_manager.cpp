#include "screens/flow/ui_start_race_manager.h"

#include "career/career.h"
#include "engine/core/strings.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/bundles/bundle_scene_loader.h"
#include "framework/settings/zp_settings.h"
#include "race/bridge/management_data_bridge.h"
#include "uikit/audio/background_music_manager.h"
#include "uikit/back_action.h"

namespace pitwall {

void UIStartRaceManager::Describe(TypeInfo& type) {
  type.Action("Retry", &UIStartRaceManager::Retry);
  type.Action("Cancel", &UIStartRaceManager::Cancel);
  type.Action("GotoAppUpdate", &UIStartRaceManager::GotoAppUpdate);
}

Routine UIStartRaceManager::LoadRace() {
  SeasonData& season = ManagementData::Season();
  const RaceInfo* raceInfo = season.GetNextRace();
  auto* loader = Find<BundleSceneLoader>();
  if (!raceInfo || !loader) {
    // Nothing to race: the hub knows what to do with a completed season.
    Slot<Scenes>().Load("main-management");
    co_return;
  }
  const std::string sceneName =
      ManagementDataBridge::PrepareSimulator(season.GetNextRaceNumber(), static_cast<int>(season.GetAllRaces().size()),
                                             season.GetCurrentTurn(), *raceInfo, "");
  // Tracks up to this level ship with the game; the others are downloaded, or were when the season began.
  const int levelIncluded =
      ParseNumber<int>(ZP::Settings::API::zpSettings::GetVariable("levelTracksIncluded", "0")).value_or(0);
  loader->firstTryLocalBundle = ManagementData::Player().level <= levelIncluded;
  loader->sceneName = sceneName;
  loader->bundleURL = ToLower(sceneName);
  loader->LoadScene();
  co_await EndOfFrame();
  if (_left) co_return;
  if (auto* music = Find<BackgroundMusicManager>()) music->SwitchToRacing(true);
}

void UIStartRaceManager::Leave(const char* scene) {
  _left = true;
  // The music waits for the race only while the race is coming.
  if (auto* music = Find<BackgroundMusicManager>()) music->SwitchToRacing(false);
  Slot<Scenes>().Load(scene);
}

void UIStartRaceManager::Update() {
  if (WasBackPressed()) Cancel();
}

void UIStartRaceManager::Retry() { Slot<Scenes>().Load(Slot<Scenes>().Current()); }

void UIStartRaceManager::Cancel() { Leave("main-management"); }

void UIStartRaceManager::GotoAppUpdate() { Leave("app-update"); }

}  // namespace pitwall
