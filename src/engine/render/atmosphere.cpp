/*
 * Blends two atmospheres field by field.
 */
#include "engine/render/atmosphere.h"

namespace pitwall {

Atmosphere Lerp(const Atmosphere& from, const Atmosphere& to, float t) {
  using A = Atmosphere;
  Atmosphere mixed;
  const auto mix = [&](auto... members) { ((mixed.*members = Lerp(from.*members, to.*members, t)), ...); };
  // A field missing from this list would not be blended: it would keep the default that `mixed`
  // starts with.
  mix(&A::toSun, &A::sunColor, &A::sunStrength, &A::ambientAbove, &A::ambientBelow, &A::ambientStrength, &A::fogColor,
      &A::fogStart, &A::fogEnd, &A::fogLimit, &A::skyColor, &A::skyAngle);
  return mixed;
}

}  // namespace pitwall
