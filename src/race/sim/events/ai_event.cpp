/*
 * Ends an event's script early or waits for it, and provides the short throttle lift that the
 * scripts share.
 */
#include "race/sim/events/ai_event.h"

#include "engine/core/time.h"
#include "framework/analytics/event_tracking.h"

namespace pitwall {

Routine AIEvent::RequestEnd() {
  constexpr float kPatience = 3;

  if (CanBeCutShort()) _script.Stop();
  const double deadline = Time::Now() + kPatience;
  co_await Until([&] { return OnUpdate() || Time::Now() >= deadline; });
  if (!OnUpdate()) EventTracking::TrackDebug(fmt::format("v2-End {} timeout", Name()), 100);
  // Passing the deadline is only reported; the caller still waits here until the script has really
  // ended.
  co_await _script.Finished();
}

Routine AIEvent::Lift(RacingAI& car, float targetSpeed, float seconds) {
  car.aii_autothrottle = false;
  car.aii_targetspeed = targetSpeed;
  co_await Seconds(seconds);
  car.aii_autothrottle = true;
}

}  // namespace pitwall
