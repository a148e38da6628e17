/*
 * Plays out a corner that two cars enter side by side. After a short wait the defender's strategy
 * is asked first, then the attacker's, and the cars either separate, touch or simply drive on. In
 * each case the script lasts until the attacker heads for another waypoint.
 */
#include "race/sim/events/ai_apex_battle.h"

namespace pitwall {
namespace {

using enum DriverAI::Strategy;

constexpr float kSideBySide = 0.9f;
constexpr float kMoment = 0.2f;

}  // namespace

AIApexBattle::AIApexBattle(RacingAI& attacker, RacingAI& defender, bool leftSide)
    : AIEvent({&attacker, &defender}),
      _attacker(attacker),
      _defender(defender),
      _left(leftSide),
      _defensiveStrategy(defender.Driver().defensiveStrategy),
      _attackingStrategy(attacker.Driver().attackingStrategy) {}

bool AIApexBattle::AttackerToTake() const {
  return _attackingStrategy == Normal ? AttackerIsAhead() : _attackingStrategy == Risky;
}

// Ease always yields and Risky never does. Normal yields only to an attacker who is ahead, so a
// Normal attacker gets to take the corner only from a Risky defender.
bool AIApexBattle::DefenderToGive() const {
  return _defensiveStrategy == Normal ? AttackerIsAhead() : _defensiveStrategy == Ease;
}

Routine AIApexBattle::HandleAI() {
  co_await Seconds(kSideBySide);
  const TrackWaypointInfo* apex = &_attacker.Waypoint();
  if (DefenderToGive()) {
    co_await GiveWay();
  } else if (AttackerToTake()) {
    co_await Seconds(kMoment);
    // The escape is to the outside, which is the right in a left-hand corner. With room there,
    // contact is avoided.
    if (!(_left ? _attacker.HasScapeRight() : _attacker.HasScapeLeft())) co_await Touch();
  }
  co_await Until([&] { return &_attacker.Waypoint() != apex; });
}

Routine AIApexBattle::GiveWay() {
  _defender.aii_autosteer = false;
  _defender.Move("ai_410", !_left, 1, true, RacingAI::CAR_WIDTH);
  co_await Seconds(0.5f);
  co_await Lift(_defender, _defender.aii_targetspeed / 2, kMoment);
}

Routine AIApexBattle::Touch() {
  constexpr float kLean = 0.3f;

  _attacker.aii_autosteer = _attacker.aii_autokeepposition = false;
  co_await _attacker.Move("ai_430", !_left, 1, false, kLean).Finished();
  // The car behind lifts, whichever it is.
  co_await Lift(AttackerIsAhead() ? _defender : _attacker, _defender.aii_targetspeed / 2, kMoment);

  const int attackerSeverity = _attacker.OnHandleIncident(RacingAI::IndicentType::AttackApex);
  const int defenderSeverity = _defender.OnHandleIncident(RacingAI::IndicentType::DefendApex);
  if (attackerSeverity > 0) _attacker.SetTroublePuncture(!_left, false);
  if (defenderSeverity > 0) _defender.SetTroublePuncture(!_left, false);
  _attacker.ReportContact(_defender, attackerSeverity, defenderSeverity);
  {
    // The block ends the smoke before the controls are handed back.
    const TireSmoke smoke(_attacker, _left ? Wheel::RF : Wheel::LF, _left ? Wheel::RR : Wheel::LR);
    co_await Seconds(kMoment);
  }
  _attacker.aii_autosteer = _attacker.aii_autokeepposition = true;
  co_await _defender.Move("ai_472", !_left, 1.5f, true, RacingAI::CAR_WIDTH).Finished();
}

}  // namespace pitwall
