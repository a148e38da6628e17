#pragma once

#include "race/sim/events/ai_event.h"

namespace pitwall {

/// Getting away from the grid, at `wheelSpin` times the car's usual acceleration.
class AIStart final : public AIEvent {
 public:
  AIStart(RacingAI& car, float wheelSpin) : AIEvent({&car}), _car(car), _wheelSpin(wheelSpin) {}

  std::string_view Name() const override { return "AIStart"; }

 private:
  Routine HandleAI() override;
  bool CanBeCutShort() const override { return false; }

  RacingAI& _car;
  float _wheelSpin;
};

}  // namespace pitwall
