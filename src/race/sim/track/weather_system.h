#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace pitwall {

class RaceManager;

/// Draws a session's weather, forecasts the next change and keeps the track's wetness. Times are game seconds, and
/// nothing moves before the session has started.
class WeatherSystem : public Component {
 public:
  enum class WeatherType { Sunny, Overcast, Rainy };

  /// The strength of the overlay in full rain.
  static constexpr float kRainOverlayAlpha = 0.4f;

  static void Describe(TypeInfo& type);

  /// Wetness gained each second of rain, and lost each second without.
  float changeWetSpeed = 1;
  float changeDrySpeed = 1;
  float shortTimeChange = 10;
  float longTimeChange = 20;
  /// Replaced by the track's.
  float chanceRain = 0.1f;
  Ref<Object> activeSunny;
  Ref<Object> activeOvercast;
  std::vector<Ref<Object>> activeRainy;

  WeatherType currentWeather = WeatherType::Sunny;
  /// Never the current one.
  WeatherType forecastWeather = WeatherType::Overcast;
  float timeToForecast = 0;
  /// From 0, dry, to 1, soaked.
  float wet = 0;
  /// How strongly the view should lay rain over the picture.
  float overlayAlpha = 0;

  bool IsRaining() const { return currentWeather == WeatherType::Rainy; }
  WeatherType GetRandomWeatherType() const;
  float GetRandomForecastTime() const;
  /// Draws the weather anew, as at the start of a session.
  void ResetWeather();
  /// Makes `weather` the current one and draws what follows. With `initialSetup` the track is soaked or dry at once.
  void SetWeather(WeatherType weather, bool initialSetup);

  Result<> Validate() const override;

 private:
  void Start() override;
  void Update() override;
  Routine OnWeatherChange(WeatherType weather, bool initialSetup);
  void UpdateWeatherHandlers(WeatherType weather);

  RaceManager* _manager = nullptr;
  RoutineHandle _change;
};

}  // namespace pitwall
