/*
 * Takes over one car's steering and throttle and runs it wide of the corner, with front tyre smoke
 * for the first third of the time.
 */
#include "race/sim/events/ai_overrun_breakpoint.h"

namespace pitwall {

Routine AIOverrunBreakpoint::HandleAI() {
  constexpr float kSpeedKept = 0.7f;

  const TrackWaypointInfo& apex = _car.Waypoint();
  _car.aii_autosteer = _car.aii_autothrottle = false;
  _car.aii_targetspeed = kSpeedKept * _car.CalcCarSpeedFromReference(apex.speed);
  // A LEFT apex sends the car right; CENTER and RIGHT send it left.
  _car.Move("ai_590", apex.side != TrackWaypointInfo::TrackSide::LEFT, 1, true, 2 * RacingAI::CAR_WIDTH);
  {
    const TireSmoke smoke(_car, Wheel::LF, Wheel::RF);
    co_await Seconds(_severity / 2);
  }
  co_await Seconds(_severity);
}

}  // namespace pitwall
