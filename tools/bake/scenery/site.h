#pragma once

#include <optional>
#include <vector>

#include "bake/kit/model_builder.h"
#include "bake/scenery/landscape.h"
#include "bake/track/layout.h"
#include "engine/core/random.h"

namespace pitwall::bake {

// Flat things are laid in layers, so that none flickers through another. The road is at 0.
inline constexpr float kWaterLevel = -1;
inline constexpr float kGroundLevel = -0.18f;
inline constexpr float kVergeLevel = -0.08f;
inline constexpr float kPitLevel = -0.04f;
inline constexpr float kMarkingLevel = 0.03f;

/// One circuit's scenery under construction: the lie of its land, what is already taken, and the model so far.
class Site {
 public:
  explicit Site(const TrackLayout& layout);

  /// How far outside the barriers and the pits a point is; negative inside.
  float Clearance(Vec3 point) const;
  /// Of the land, or of the bed below the water. Around the circuit it is `kGroundLevel`.
  float Height(Vec3 point) const;
  /// Rolls between 0 and 1 over distances of about `size`.
  float Noise(Vec3 point, float size) const;
  /// How far out to sea a point is; negative on the land's side, and everywhere when there is no sea.
  float Offshore(Vec3 point) const;

  bool IsFree(Vec3 point, float radius) const;
  void Reserve(Vec3 point, float radius) { _taken.push_back({{point.x, 0, point.z}, radius}); }
  /// At y = 0, anywhere within `margin` of the circuit's bounds.
  Vec3 RandomPoint(float margin);

  /// For something that faces the track from `distance` behind the barrier.
  Pose Beside(int sample, int side, float distance) const;
  /// For something on the road's centre whose z runs with the cars.
  Pose Across(int sample) const;

  const TrackLayout& layout;
  const Landscape landscape;
  /// Seeded by the track's id, so that every bake gives the same country.
  Random random;
  ModelBuilder model;

 private:
  bool IsInfield(Vec3 point) const;
  float Wetness(Vec3 point) const;

  Vec3 _noiseOffset;
  Vec3 _seaward{0};
  float _coastline = 0;
  std::vector<Sphere> _lakes;
  std::vector<Sphere> _taken;
};

/// The angle about y that turns z into `direction`.
float Heading(Vec3 direction);

}  // namespace pitwall::bake
