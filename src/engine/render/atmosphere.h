#pragma once

#include "engine/core/color.h"

namespace pitwall {

/// The light, fog and sky of a scene. The defaults are a fine day.
struct Atmosphere {
  Vec3 toSun{-4, 8, -7};
  Color sunColor = Color::Hex(0xFFF4DE);
  float sunStrength = 0.52f;
  Color ambientAbove = Color::Hex(0xE8F2FF);
  Color ambientBelow = Color::Hex(0xD8D9C8);
  float ambientStrength = 0.66f;

  /// Also the colour of the sky at and below the horizon.
  Color fogColor = Color::Hex(0xCDE4EE);
  float fogStart = 70;
  float fogEnd = 620;
  /// The most that fog hides, 0..1; below 1, far mountains stay faintly in sight.
  float fogLimit = 0;

  Color skyColor = Color::Hex(0x4A9BE0);
  /// The height above the horizon, in degrees, at which the sky has reached its colour.
  float skyAngle = 9;
};

Atmosphere Lerp(const Atmosphere& from, const Atmosphere& to, float t);

}  // namespace pitwall
