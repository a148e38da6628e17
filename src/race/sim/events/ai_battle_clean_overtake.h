#pragma once

#include "race/sim/events/ai_event.h"

namespace pitwall {

/// Pulling out to pass on a straight or under braking. A defender who takes risks moves across to block.
class AIBattleCleanOvertake final : public AIEvent {
 public:
  AIBattleCleanOvertake(RacingAI& attacker, RacingAI& defender, bool leftSide);

  bool DefenderBlocks() const { return _defenderBlocks; }
  void OnEnd() override { _attacker.DebugTrace("END OVERTAKE"); }
  std::string_view Name() const override { return "AIBattleCleanOvertake"; }

 private:
  Routine HandleAI() override;
  Routine Pass();
  Routine Block();
  Routine BackOff();
  Routine BothMovesDone();
  void Touch();
  void SetupCrash(RacingAI& car, int severity);

  RacingAI& _attacker;
  RacingAI& _defender;
  bool _left;
  bool _defenderBlocks;
};

}  // namespace pitwall
