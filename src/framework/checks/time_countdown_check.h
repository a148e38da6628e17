#pragma once

#include <optional>

#include "framework/checks/check_base.h"

namespace pitwall::Zephron {

/// True once a countdown in game time has run out. It hands the time that is left to the bound objects.
class TimeCountdownCheck : public CheckBase {
 public:
  static void Describe(TypeInfo& type);

  bool loop = false;
  bool clockIsStopped = false;
  float timeCountdown = 0;
  /// Gets minutes and seconds, as in "1:05".
  Ref<Object> bindTimeString;
  Ref<Object> bindTimeInt;
  Ref<Object> bindTimeFloat;

  float GetRemainingTime() const { return _count; }
  void ResetClock();
  void AddTime(float t) { _count += t; }
  void StopClock() { clockIsStopped = true; }
  void StartClock() { clockIsStopped = false; }

 private:
  void Init() override { _count = timeCountdown; }
  void CheckCondition() override;
  void RunClock();

  /// Of the last evaluation; none until the clock has started.
  std::optional<double> _lastTime;
  float _count = 0;
};

}  // namespace pitwall::Zephron
