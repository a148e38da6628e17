#pragma once

#include <string_view>
#include <vector>

#include "race/sim/car/racing_ai.h"

namespace pitwall {

/// A script that takes over one or two cars for a moment. The leading car owns it, asks each frame whether it is done,
/// and then hands all its cars their controls back.
class AIEvent {
 public:
  virtual ~AIEvent() { _script.Stop(); }

  /// The leading car comes first.
  const std::vector<RacingAI*> cars;

  /// Runs the script on `manager`.
  void OnStart(Component& manager) { _script = manager.StartRoutine(HandleAI()); }
  /// Whether it is done.
  bool OnUpdate() const { return !_script.IsRunning(); }
  virtual void OnEnd() {}
  /// Cuts the script short at the step that it has reached, if it allows that, and waits for its end.
  Routine RequestEnd();

  /// The class's name.
  virtual std::string_view Name() const = 0;

 protected:
  explicit AIEvent(std::vector<RacingAI*> cars) : cars(std::move(cars)) {}

  /// Takes the throttle for a moment.
  static Routine Lift(RacingAI& car, float targetSpeed, float seconds);

 private:
  virtual Routine HandleAI() = 0;
  virtual bool CanBeCutShort() const { return true; }

  RoutineHandle _script;
};

}  // namespace pitwall
