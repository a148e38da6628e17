#pragma once

#include "race/sim/events/ai_event.h"

namespace pitwall {

/// A driver locks the front wheels into a slow corner and runs wide.
class AIOverrunBreakpoint final : public AIEvent {
 public:
  AIOverrunBreakpoint(RacingAI& car, float severity) : AIEvent({&car}), _car(car), _severity(severity) {}

  std::string_view Name() const override { return "AIOverrunBreakpoint"; }

 private:
  Routine HandleAI() override;

  RacingAI& _car;
  /// Also how many seconds it takes to gather the car up.
  float _severity;
};

}  // namespace pitwall
