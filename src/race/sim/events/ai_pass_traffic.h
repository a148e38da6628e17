#pragma once

#include "race/sim/events/ai_event.h"

namespace pitwall {

/// Going around a damaged car, which itself takes no part.
class AIPassTraffic final : public AIEvent {
 public:
  AIPassTraffic(RacingAI& attacker, const RacingAI& defender, bool leftSide)
      : AIEvent({&attacker}), _attacker(attacker), _defender(defender), _left(leftSide) {}

  std::string_view Name() const override { return "AIPassTraffic"; }

 private:
  Routine HandleAI() override;

  RacingAI& _attacker;
  const RacingAI& _defender;
  bool _left;
};

}  // namespace pitwall
