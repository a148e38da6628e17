/*
 * Launches a car with scaled acceleration and its automatic steering off, smoking the rear tyres
 * at first.
 */
#include "race/sim/events/ai_start.h"

#include "engine/core/time.h"

namespace pitwall {

Routine AIStart::HandleAI() {
  constexpr float kUnderWay = 0.15f;
  constexpr float kLongestSpin = 0.5f;

  _car.aii_accelerationMultiplier = _wheelSpin;
  _car.aii_autosteer = false;
  {
    const TireSmoke smoke(_car, Wheel::LR, Wheel::RR);
    // A multiplier of 0.6 allows 0.2 seconds of smoke, but reaching kUnderWay ends it sooner.
    const double spinEnds = Time::Now() + (1 - _wheelSpin) * kLongestSpin;
    co_await Until([&] { return _car.raw_speed >= kUnderWay || Time::Now() >= spinEnds; });
  }
  co_await Until(
      [this] { return _car.raw_speed >= kUnderWay || _car.IsHeadingFor(TrackWaypointInfo::TrackType::APEX); });
}

}  // namespace pitwall
