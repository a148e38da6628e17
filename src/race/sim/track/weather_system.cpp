/*
 * Runs the weather as a chain of draws: SetWeather makes one type current, draws a different one
 * as the forecast and sets a countdown, and Update hands the forecast back to SetWeather when the
 * countdown ends. Update also moves the wetness, while a routine beside it fades the overlay and
 * switches the scene's objects.
 */
#include "race/sim/track/weather_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "race/sim/race_manager.h"
#include "race/sim/track/track_info.h"

namespace pitwall {
namespace {

constexpr float kOvercastBelow = 0.5f;
constexpr float kOverlayFadePerSecond = 0.1f;

}  // namespace

void WeatherSystem::Describe(TypeInfo& type) {
  type.Field("changeWetSpeed", &WeatherSystem::changeWetSpeed);
  type.Field("changeDrySpeed", &WeatherSystem::changeDrySpeed);
  type.Field("shortTimeChange", &WeatherSystem::shortTimeChange);
  type.Field("longTimeChange", &WeatherSystem::longTimeChange);
  type.Field("chanceRain", &WeatherSystem::chanceRain);
  type.Field("activeSunny", &WeatherSystem::activeSunny);
  type.Field("activeOvercast", &WeatherSystem::activeOvercast);
  type.Field("activeRainy", &WeatherSystem::activeRainy);
}

Result<> WeatherSystem::Validate() const {
  // At 1 each draw would be rain, and SetWeather, which redraws until the forecast differs, would
  // never finish once rain is current.
  if (chanceRain >= 1) return Fail("chanceRain must be below 1");
  return {};
}

WeatherSystem::WeatherType WeatherSystem::GetRandomWeatherType() const {
  const float draw = Random::Game().Value();
  // Rain is tested first and takes its share from overcast: with a chance of 0.1, a draw of 0.05
  // is rain, 0.3 overcast and 0.7 sunny. From a chance of 0.5 upwards overcast no longer comes up.
  if (draw <= chanceRain) return WeatherType::Rainy;
  return draw < kOvercastBelow ? WeatherType::Overcast : WeatherType::Sunny;
}

float WeatherSystem::GetRandomForecastTime() const { return Random::Game().Range(shortTimeChange, longTimeChange); }

void WeatherSystem::ResetWeather() { SetWeather(GetRandomWeatherType(), true); }

void WeatherSystem::SetWeather(WeatherType weather, bool initialSetup) {
  currentWeather = weather;
  do {
    forecastWeather = GetRandomWeatherType();
  } while (forecastWeather == currentWeather);
  timeToForecast = GetRandomForecastTime();
  // A fade still under way would pull `overlayAlpha` against the new one, so it ends first.
  _change.Stop();
  _change = StartRoutine(OnWeatherChange(weather, initialSetup));
}

void WeatherSystem::Start() {
  // Must come before ResetWeather, whose draws already use the chance.
  if (const TrackInfo* track = Find<TrackInfo>()) chanceRain = track->chanceRain;
  _manager = Find<RaceManager>();
  ResetWeather();
}

void WeatherSystem::Update() {
  if (!_manager || !(_manager->started || _manager->qualiStarted)) return;
  wet = Clamp01(wet + (IsRaining() ? changeWetSpeed : -changeDrySpeed) * Time::Delta());
  timeToForecast -= Time::Delta();
  if (timeToForecast <= 0) SetWeather(forecastWeather, false);
}

Routine WeatherSystem::OnWeatherChange(WeatherType weather, bool initialSetup) {
  const bool rain = weather == WeatherType::Rainy;
  const float alpha = rain ? kRainOverlayAlpha : 0;
  if (initialSetup) {
    wet = rain ? 1 : 0;
    overlayAlpha = alpha;
  }
  // The rain's objects are there only while the overlay is at its full strength.
  if (!rain) UpdateWeatherHandlers(weather);
  // The clamp lands exactly on 0 or kRainOverlayAlpha, so the comparison of floats does end the
  // loop. A whole fade takes 0.4 / 0.1 = 4 seconds; after an initial setup there is nothing left
  // to fade.
  while (overlayAlpha != alpha) {
    const float step = kOverlayFadePerSecond * Time::Delta();
    overlayAlpha = std::clamp(overlayAlpha + (rain ? step : -step), 0.0f, kRainOverlayAlpha);
    co_await NextFrame();
  }
  if (rain) UpdateWeatherHandlers(weather);
}

void WeatherSystem::UpdateWeatherHandlers(WeatherType weather) {
  if (activeOvercast) activeOvercast->SetActive(weather == WeatherType::Overcast);
  if (activeSunny) activeSunny->SetActive(weather == WeatherType::Sunny);
  for (const Ref<Object>& object : activeRainy) {
    if (object) object->SetActive(weather == WeatherType::Rainy);
  }
}

}  // namespace pitwall
