/*
 * Turns its object by speed times frame time: 15 degrees per second over 0.02 s gives 0.3 degrees.
 */
#include "engine/scene/spin.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"

namespace pitwall {

void Spin::Describe(TypeInfo& type) {
  type.Field("degreesPerSecond", &Spin::degreesPerSecond);
  type.Field("realTime", &Spin::realTime);
}

void Spin::Animate() { GetObject().Rotate(degreesPerSecond * (realTime ? Time::RealDelta() : Time::Delta())); }

}  // namespace pitwall
