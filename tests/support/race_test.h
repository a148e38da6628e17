#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/type_info.h"
#include "race/bridge/management_data_bridge.h"
#include "race/bridge/packaged_track.h"
#include "race/race_components.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/race_manager.h"
#include "race/sim/racing_team.h"
#include "race/sim/track/weather_system.h"
#include "support/career_test.h"

namespace pitwall {

/// Stands in for the race view: keeps what the cars say, and can grant every request for a stop.
class PitWall : public Component, public RaceMessages {
 public:
  std::vector<std::string> heard;
  bool grantsStops = true;

  std::string FormatDriverName(const RacingAI& rai) const override { return fmt::format("car {}", rai.pitsSlot); }
  void ShowRaceMessage(std::string message) override { heard.push_back(std::move(message)); }
  void ShowDriverMessage(RacingAI&, std::string message, std::string, std::string, std::function<void()>,
                         std::function<void()>, Color, Color) override {
    heard.push_back(std::move(message));
  }
  void ShowDriverPitMessage(RacingAI& rai, std::string message) override {
    heard.push_back(std::move(message));
    Grant(rai);
  }
  void ShowIndicentMessages(RacingAI& rai1, RacingAI& rai2, int sev1, int sev2) override {
    heard.push_back(sev1 + sev2 > 0 ? "crash" : "touch");
    if (sev1 > 0 && rai1.IsPlayerCar()) Grant(rai1);
    if (sev2 > 0 && rai2.IsPlayerCar()) Grant(rai2);
  }

 private:
  void Grant(RacingAI& car) const {
    if (grantsStops) car.DoPitstopCommand(Find<WeatherSystem>()->IsRaining() ? kWetTires : kSoftTires);
  }
};

/// Race weekends on the real tracks, without the view, through the race manager's commands.
class RaceTest : public CareerTest {
 public:
  static std::vector<std::string> Tracks() {
    std::vector<std::string> tracks;
    for (const std::string& path : Slot<Resources>().List("tracks")) {
      if (path.ends_with(".json") && std::ranges::count(path, '/') == 1)
        tracks.push_back(std::filesystem::path(path).stem());
    }
    return tracks;
  }

  static RaceManager& Race() { return *Find<RaceManager>(); }
  static RacingAI& Car(int pitsSlot) { return *Race().cars.at(pitsSlot); }
  static TrackInfo& Track() { return *Find<TrackInfo>(); }
  static WeatherSystem& Weather() { return *Find<WeatherSystem>(); }
  static PitWall& Radio() { return *Find<PitWall>(); }

  /// Starts a season if none runs, and prepares its next race on that track.
  static void Prepare(const std::string& track) {
    if (!Season().IsSeasonDataReady()) StartSeason();
    RaceInfo info = *Season().GetNextRace();
    info.trackID = track;
    ManagementDataBridge::PrepareSimulator(Season().GetNextRaceNumber(), 0, 0, info, "");
  }

  /// Sets the weather, at once and for the rest of the session.
  static void HoldWeather(WeatherSystem::WeatherType weather) {
    Weather().SetWeather(weather, true);
    Weather().timeToForecast = 1e9f;
  }

 protected:
  void OnEngineStarted() override {
    AddRaceComponents(Slot<ComponentTypes>());
    Slot<ComponentTypes>().Add<PitWall>("PitWall");
    AddFile("prefabs/race/view.xml", "<Prefab><Object><PitWall/></Object></Prefab>");
    AddFile("prefabs/tracks/billboard.xml", R"(<Prefab art=""><Object/></Prefab>)");
    for (const char* scene : {"race-completed", "main_menu", "main-management"})
      AddFile(fmt::format("scenes/{}.xml", scene), "<Scene/>");
  }

  /// Loads the scene and lets the cars be placed.
  void Open(const std::string& track) {
    if (!Slot<Scenes>().CanLoad(track)) ASSERT_TRUE(MountPackagedTrack(track));
    const Result<> loaded = Slot<Scenes>().LoadNow(track);
    ASSERT_TRUE(loaded) << loaded.error().message;
    RunFrames(2);
  }

  /// The race on a dry track, the grid in the order of the pit slots, not yet started.
  void OpenDryGrid(const std::string& track) {
    Open(track);
    Race().LoadRace();
    RunFrames(3);
    HoldWeather(WeatherSystem::WeatherType::Sunny);
    for (RacingAI* car : Race().cars) car->ChangeTires(kSoftTires);
  }

  /// In the longest steps there are. Says whether the condition came true within that much game time.
  [[nodiscard]] bool RaceUntil(const std::function<bool()>& condition, float gameSeconds = 120) {
    for (const double end = Time::Now() + gameSeconds; !condition(); engine->Frame(Time::kMaxStep / Time::Scale())) {
      if (Time::Now() > end) return false;
    }
    return true;
  }
  void RaceFor(float gameSeconds) {
    std::ignore = RaceUntil([] { return false; }, gameSeconds);
  }

  /// Sends the player's cars out, and calls each in after its first timed lap.
  void Qualify() {
    Race().StartQuali();
    for (RacingAI* car : Race().playerTeam->cars) {
      car->Driver().pitTires = Weather().IsRaining() ? kWetTires : kSoftTires;
      car->doQuali = true;
    }
    ASSERT_TRUE(RaceUntil(
        [] {
          for (RacingAI* car : Race().playerTeam->cars) {
            if (car->GetFastestLapTime() > 0) car->DoPitstopCommand(kSoftTires);
          }
          return Race().IsQualiDone();
        },
        2 * RaceManager::kQualifyingSeconds));
  }
};

}  // namespace pitwall
