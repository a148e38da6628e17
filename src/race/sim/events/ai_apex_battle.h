#pragma once

#include "race/sim/events/ai_event.h"

namespace pitwall {

/// Two cars side by side into a corner, the attacker on the inside. If neither gives way, they touch.
class AIApexBattle final : public AIEvent {
 public:
  /// `leftSide` for a left-hand corner.
  AIApexBattle(RacingAI& attacker, RacingAI& defender, bool leftSide);

  void OnEnd() override { _attacker.DebugTrace("END APEX"); }
  std::string_view Name() const override { return "AIApexBattle"; }

 private:
  Routine HandleAI() override;
  Routine GiveWay();
  Routine Touch();
  bool AttackerIsAhead() const { return _defender.CarLengthsTo(_attacker) > 0; }
  bool AttackerToTake() const;
  bool DefenderToGive() const;

  RacingAI& _attacker;
  RacingAI& _defender;
  bool _left;
  // As they were when the fight began.
  DriverAI::Strategy _defensiveStrategy;
  DriverAI::Strategy _attackingStrategy;
};

}  // namespace pitwall
