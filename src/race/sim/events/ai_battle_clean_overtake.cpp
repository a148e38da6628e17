/*
 * Runs a pass in one of two ways, settled when the event is created. Against a defender who does
 * not block, the attacker pulls out and drives by. Against one who does, both cars move to the
 * same side, may touch, and the attacker then drops back. Contact becomes punctures and worse
 * through SetupCrash.
 */
#include "race/sim/events/ai_battle_clean_overtake.h"

#include "engine/core/time.h"

namespace pitwall {

AIBattleCleanOvertake::AIBattleCleanOvertake(RacingAI& attacker, RacingAI& defender, bool leftSide)
    : AIEvent({&attacker, &defender}),
      _attacker(attacker),
      _defender(defender),
      _left(leftSide),
      _defenderBlocks(defender.Driver().defensiveStrategy == DriverAI::Strategy::Risky &&
                      !defender.MustAllowToPass(attacker) && !attacker.MustAllowToPass(defender)) {}

Routine AIBattleCleanOvertake::HandleAI() {
  constexpr float kDefenderBrakes = 1.03f;
  constexpr float kYieldingDefenderBrakes = 1.2f;

  _attacker.aii_autokeepposition = _attacker.aii_autosteer = false;
  _attacker.aii_autothrottle = true;
  // A defender who does not block keeps its own steering.
  if (_defenderBlocks) _defender.aii_autosteer = false;
  _attacker.DebugTrace("START OVERTAKE");
  co_await NextFrame();

  _attacker.aii_breakDistanceMultiplier = _attacker.Driver().CalcBreakingPointOvertakeModifier();
  _defender.aii_breakDistanceMultiplier =
      _defender.MustAllowToPass(_attacker) ? kYieldingDefenderBrakes : kDefenderBrakes;
  if (_defenderBlocks) {
    co_await Block();
    co_await BackOff();
  } else {
    co_await Pass();
  }
}

Routine AIBattleCleanOvertake::Pass() {
  constexpr float kClearCarLengths = 5;

  co_await _attacker.Move("ai_210", _left, 1, true, RacingAI::CAR_WIDTH).Finished();
  _attacker.aii_autokeepposition = true;
  // Ends at the corner or once the cars are more than five lengths apart, in either direction.
  co_await Until(
      [this] { return _attacker.aio_cornering || std::abs(_attacker.CarLengthsTo(_defender)) > kClearCarLengths; });
  if (!_attacker.aio_cornering) _attacker.DebugTrace("OVERTAKE DISTANCE REACHED...");
}

Routine AIBattleCleanOvertake::Block() {
  constexpr float kSteerSpeed = 0.8f;
  constexpr float kDangerSeconds = 2;
  constexpr float kTouchingCarLengths = 1.01f;

  co_await BothMovesDone();
  // Equal braking points keep the attacker from gaining on the brakes while the two are in line.
  _defender.aii_breakDistanceMultiplier = _attacker.aii_breakDistanceMultiplier;
  _defender.Move("ai_142", _left, kSteerSpeed, true, RacingAI::CAR_WIDTH);
  co_await NextFrame();
  _attacker.Move("ai_145", _left, kSteerSpeed, true, 1.1f * RacingAI::CAR_WIDTH);

  // Also true when the attacker is level or ahead, as the distance is then zero or negative.
  const auto touching = [this] { return _attacker.CarLengthsTo(_defender) <= kTouchingCarLengths; };
  const double deadline = Time::Now() + kDangerSeconds;
  co_await Until([&] { return touching() || Time::Now() >= deadline; });
  // Asked again because the wait may have ended by the deadline alone.
  if (touching()) Touch();
  co_await BothMovesDone();
}

Routine AIBattleCleanOvertake::BackOff() {
  constexpr float kSecondLift = 0.2f;

  // Not waited for, so the defender returns to the middle while the attacker is still lifting.
  _defender.MoveRecenter("ai_197", 1, true);
  co_await Lift(_attacker, 0.3f * _attacker.aii_targetspeed, 0.33f);
  co_await _attacker.MoveRecenter("ai_203", 0.9f, true).Finished();
  _attacker.aii_autokeepposition = true;

  _attacker.aii_autothrottle = false;
  const double deadline = Time::Now() + kSecondLift;
  // A corner cuts the second lift short, so that the throttle is back under automatic control
  // there.
  co_await Until([&] { return _attacker.aio_cornering || Time::Now() >= deadline; });
  _attacker.aii_autothrottle = true;
}

Routine AIBattleCleanOvertake::BothMovesDone() {
  co_await _attacker.MoveWaitDone();
  co_await _defender.MoveWaitDone();
}

void AIBattleCleanOvertake::Touch() {
  const int attackerSeverity = _attacker.OnHandleIncident(RacingAI::IndicentType::Blocked);
  const int defenderSeverity = _defender.OnHandleIncident(RacingAI::IndicentType::Blocking);
  SetupCrash(_attacker, attackerSeverity);
  SetupCrash(_defender, defenderSeverity);
  if (attackerSeverity > 0 || defenderSeverity > 0)
    _attacker.ReportContact(_defender, attackerSeverity, defenderSeverity);
}

void AIBattleCleanOvertake::SetupCrash(RacingAI& car, int severity) {
  if (severity == 0) return;
  // The attacker's right front wheel meets the defender's left rear.
  const bool inFront = &car == &_defender;
  // Both arguments are the same: true and true is the left rear, false and false the right front.
  car.SetTroublePuncture(inFront, inFront);
  // Severities add up. A critical hit costs the attacker a tyre, the front wing and the race, but
  // the defender no wing.
  if (!inFront && severity >= RacingAI::kHeavyDamage) car.SetTroubleFrontWing();
  if (severity >= RacingAI::kCriticalDamage) car.SetupForDNF();
}

}  // namespace pitwall
