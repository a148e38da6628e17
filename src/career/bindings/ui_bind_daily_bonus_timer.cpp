/*
 * Writes the time left until the daily bonus behind a prefix that Start translates once, and
 * empties the text while the timer is not running.
 */
#include "career/bindings/ui_bind_daily_bonus_timer.h"

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/core/strings.h"

namespace pitwall {

void UIBindDailyBonusTimer::Start() {
  txt = GetObject().Get<Text>();
  prefix = ToUpper(Translate("Daily Bonus")) + ": ";
}

void UIBindDailyBonusTimer::Update() {
  const SecureTimer& timer = ManagementData::Player().GetDailyRewardTimer();
  if (txt) txt->SetText(timer.IsRunning() ? prefix + timer.GetRemainingTimeFormatted() : "");
}

}  // namespace pitwall
