/*
 * Turns the wetness kept by the scene's WeatherSystem into what is seen: a darker road and a car's
 * spray. Each component looks the system up once in Start and then reads `wet` afresh in each
 * Update, so no change has to be announced to it.
 */
#include "race/sim/track/weather_modifiers.h"

#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/track/weather_system.h"

namespace pitwall {
namespace {

constexpr float kSoakedDarkening = 0.5f;
constexpr float kSprayAboveWetness = 0.2f;

}  // namespace

void RoadWeatherModifier::Describe(TypeInfo& type) { type.Field("road", &RoadWeatherModifier::road); }

void RoadWeatherModifier::Start() {
  if (!road) road = GetObject().Get<MeshRenderer>();
  _weather = Find<WeatherSystem>();
}

void RoadWeatherModifier::Update() {
  if (!road || !_weather) return;
  // At `wet` 0.5 this gives 1 - 0.5 * 0.5 = 0.75.
  const float brightness = 1 - kSoakedDarkening * _weather->wet;
  road->color = {brightness, brightness, brightness, road->color.a};
}

void CarWeatherModifier::Describe(TypeInfo& type) { type.Field("spray", &CarWeatherModifier::spray); }

Result<> CarWeatherModifier::Validate() const {
  if (!spray || !GetObject().GetInParents<RacingAI>())
    return Fail("a car's weather modifier needs its spray and a car");
  return {};
}

void CarWeatherModifier::Start() {
  _weather = Find<WeatherSystem>();
  _car = GetObject().GetInParents<RacingAI>();
  // Kept before the first Update, which overwrites the emission rate with a scaled one.
  _maxEmmisionRate = spray->emissionRate;
}

void CarWeatherModifier::Update() {
  const float wet = _weather ? _weather->wet : 0;
  spray->GetObject().SetActive(wet > 0);
  // Up to a wetness of 0.2 the object is active but emits nothing. Above it, `wet` 0.5 and
  // `raw_speed` 0.5 give a quarter of the full rate.
  spray->emissionRate = wet > kSprayAboveWetness ? _maxEmmisionRate * wet * _car->raw_speed : 0;
}

}  // namespace pitwall
