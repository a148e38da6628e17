#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace pitwall {

class RacingAI;
class WeatherSystem;

/// Darkens a road as it gets wet, to half its brightness.
class RoadWeatherModifier : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// The renderer of its own object unless given.
  Ref<MeshRenderer> road;

 private:
  void Start() override;
  void Update() override;

  const WeatherSystem* _weather = nullptr;
};

/// Throws up spray behind a car, the more the wetter and the faster.
class CarWeatherModifier : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Its emission rate is that at full speed on a soaked track.
  Ref<ParticleSystem> spray;

  Result<> Validate() const override;

 private:
  void Start() override;
  void Update() override;

  const WeatherSystem* _weather = nullptr;
  const RacingAI* _car = nullptr;
  float _maxEmmisionRate = 0;
};

}  // namespace pitwall
