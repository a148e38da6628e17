/*
 * Moves the attacker to the chosen side, then watches the gap frame by frame until the pass ends.
 */
#include "race/sim/events/ai_pass_traffic.h"

namespace pitwall {

Routine AIPassTraffic::HandleAI() {
  constexpr float kBrakesLater = 0.97f;
  constexpr float kClearCarLengths = 5;

  _attacker.aii_autosteer = false;
  co_await NextFrame();
  _attacker.aii_breakDistanceMultiplier = kBrakesLater;
  co_await _attacker.MoveAbort().Finished();
  co_await _attacker.Move("ai_308", _left, 2, true, RacingAI::CAR_WIDTH).Finished();

  for (;; co_await NextFrame()) {
    const float gap = _attacker.CarLengthsTo(_defender);
    // The gap turns negative once the attacker is ahead, so 5 lengths clear ends it in either
    // direction.
    if (std::abs(gap) > kClearCarLengths || (_attacker.aio_cornering && _defender.pitsEnter)) co_return;
    if (gap <= 0) _attacker.aii_autosteer = true;
  }
}

}  // namespace pitwall
