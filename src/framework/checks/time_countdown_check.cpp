/*
 * Counts down from `timeCountdown` and reports through `TriggerActivation` whether the count has
 * reached zero, then passes the remaining time to three bindings. An evaluation judges the count
 * that the previous one left and only then moves the clock. An unset `_lastTime` makes a running
 * clock begin again from the full time.
 */
#include "framework/checks/time_countdown_check.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "framework/bindings/binding_util.h"

namespace pitwall::Zephron {

void TimeCountdownCheck::Describe(TypeInfo& type) {
  CheckBase::Describe(type);
  type.Field("loop", &TimeCountdownCheck::loop);
  type.Field("clockIsStopped", &TimeCountdownCheck::clockIsStopped);
  type.Field("timeCountdown", &TimeCountdownCheck::timeCountdown);
  type.Field("bindTimeString", &TimeCountdownCheck::bindTimeString);
  type.Field("bindTimeInt", &TimeCountdownCheck::bindTimeInt);
  type.Field("bindTimeFloat", &TimeCountdownCheck::bindTimeFloat);
  type.Action("ResetClock", &TimeCountdownCheck::ResetClock);
  type.Action("AddTime", &TimeCountdownCheck::AddTime);
  type.Action("StopClock", &TimeCountdownCheck::StopClock);
  type.Action("StartClock", &TimeCountdownCheck::StartClock);
}

void TimeCountdownCheck::ResetClock() {
  _count = timeCountdown;
  _lastTime.reset();
}

void TimeCountdownCheck::CheckCondition() {
  const bool runOut = _count <= 0;
  if (runOut) _count = 0;
  TriggerActivation(runOut);
  // With no last time, `RunClock` refills the count instead of subtracting, which starts the next
  // round.
  if (runOut && loop) _lastTime.reset();
  RunClock();

  const int seconds = Saturate(_count);
  BindingUtil::UpdateBindValue(fmt::format("{}:{:02}", seconds / 60, seconds % 60), bindTimeString);
  BindingUtil::UpdateBindValue(seconds, bindTimeInt);
  BindingUtil::UpdateBindValue(_count, bindTimeFloat);
}

void TimeCountdownCheck::RunClock() {
  if (clockIsStopped && !_lastTime) return;
  if (!clockIsStopped) _count = _lastTime ? _count - static_cast<float>(Time::Now() - *_lastTime) : timeCountdown;
  // Moves on while the clock is stopped too, so the pause is not subtracted after `StartClock`.
  _lastTime = Time::Now();
}

}  // namespace pitwall::Zephron
