/*
 * Turns the running track scene into a JSON snapshot and lets a caller switch its weather. Both
 * entry points look their objects up in the loaded world on each call and keep nothing between
 * calls, so they fail with a message when no track scene is there. The snapshot only reads the
 * simulation; the weather change is the one write.
 */
#include "playtest/race_report.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/race_manager.h"
#include "race/sim/track/weather_system.h"

namespace pitwall {
namespace {

Json DescribeCar(const RacingAI& car) {
  // Every inner pair starts with a string, which is what makes nlohmann build an object here and
  // not an array.
  return {{"name", car.Driver().driverName},
          {"player", car.IsPlayerCar()},
          {"position", car.racePosition},
          {"finishPosition", car.finishPosition},
          {"grid", car.startGridPosition},
          {"lap", car.lap},
          {"pathPosition", car.GetTrackPosition()},
          {"stops", car.stopsMade},
          {"tires", ToLower(car.GetCurrentTires().name)},
          {"wear", car.GetCurrentTires().wear},
          {"dnf", car.dnf},
          {"bestLap", car.GetFastestLapTime()},
          {"wings", car.setup_wings},
          {"gears", car.setup_gears}};
}

}  // namespace

Result<Json> DescribeRace() {
  const RaceManager* race = Find<RaceManager>();
  if (!race) return Fail("no track is loaded");
  const WeatherSystem* weather = Find<WeatherSystem>();

  // Explicitly an array, so that a race without cars reports [] and not null.
  Json cars = Json::array();
  for (const RacingAI* car : race->carsRacePositionSorted) cars.push_back(DescribeCar(*car));
  const bool qualifying = race->InQualiMode();
  // Qualifying counts down, so its elapsed time is the full length less what remains: 0 at the
  // start, kQualifyingSeconds when nothing is left.
  return Json{
      {"mode", qualifying ? "qualifying" : "race"},
      {"time", qualifying ? RaceManager::kQualifyingSeconds - race->GetRemainignQualiTime() : race->raceTimeSinceStart},
      {"laps", Find<TrackInfo>()->laps},
      {"finished", qualifying ? race->IsQualiDone() : race->IsRaceFinished()},
      {"wet", weather ? weather->wet : 0},
      {"cars", std::move(cars)}};
}

Result<> ChangeWeather(std::string_view weather) {
  using enum WeatherSystem::WeatherType;
  WeatherSystem* system = Find<WeatherSystem>();
  if (!system) return Fail("there is no weather outside a track scene");
  // The match is exact and case-sensitive: "rain" gives Rainy, while "Rain" or "rainy" gives no
  // type and changes nothing.
  const std::optional<WeatherSystem::WeatherType> type = weather == "sunny"      ? std::optional(Sunny)
                                                         : weather == "overcast" ? std::optional(Overcast)
                                                         : weather == "rain"     ? std::optional(Rainy)
                                                                                 : std::nullopt;
  if (!type) return Fail("the weather is sunny, overcast or rain, not \"{}\"", weather);
  system->SetWeather(*type, true);
  return {};
}

}  // namespace pitwall
