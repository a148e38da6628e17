/*
 * Sells units that arrive after a wait. `Purchase` books the price and starts the timer; the units
 * are then credited by `QuickComplete`, which ends a running wait for tokens, or by
 * `ValidateCompletedTransaction` once the wait is over. Both go through `Deliver`, which also
 * makes the timer idle again.
 */
#include "career/resources/timed_resource.h"

#include <algorithm>

#include "career/groups/currencies_data.h"
#include "career/groups/finance_data.h"
#include "career/groups/season_data.h"
#include "career/management_data.h"
#include "engine/core/callbacks.h"
#include "framework/analytics/event_tracking.h"
#include "uikit/audio/ui_audio_manager.h"

namespace pitwall {

void TimedResource::Config(float units, int purchasePrice, int hurryPrice, int timeToComplete) {
  _units = units;
  _purchasePrice = purchasePrice;
  _hurryPrice = hurryPrice;
  _timeToComplete = timeToComplete;
}

void TimedResource::Reset() {
  AbstractResource::Reset();
  _timer.Clear();
}

bool TimedResource::CanPurchase() const {
  if (_purchasePrice < 1) return true;
  // The idle test keeps a paid order from replacing one that is running or not yet credited.
  return ManagementData::Currencies().SoftCurrency.GetUnitAmount() >= static_cast<float>(_purchasePrice) && IsIdle();
}

bool TimedResource::Purchase() {
  if (!CanPurchase()) return false;
  if (_purchasePrice > 0) {
    // Between seasons there is no race to book the price on.
    if (ManagementData::Season().IsSeasonCompleted()) return false;
    ManagementData::Finance().Book(-_purchasePrice, GetFinancialType());
    EventTracking::NotifySpentCash(GetResourceID(), EnumName(GetFinancialType()), _purchasePrice);
    UIAudioManager::Play(&UIAudioManager::OnSpendCash);
  }
  _timer.StartTimer(_timeToComplete);
  return true;
}

int TimedResource::GetQuickCompletePrice() const {
  // Adding 0.5 rounds to the nearest token: a price of 10 with a quarter of the wait done gives
  // 7.5 + 0.5 = 8.
  return std::max(Saturate(static_cast<float>(_hurryPrice) * (1 - _timer.GetPercentageComplete()) + 0.5f), 1);
}

bool TimedResource::CanQuickComplete() const {
  const float tokens = ManagementData::Currencies().HardCurrency.GetUnitAmount();
  // A completed wait can't be hurried, so no tokens are spent on units that are already due.
  return tokens >= static_cast<float>(GetQuickCompletePrice()) && IsRunning();
}

bool TimedResource::QuickComplete() {
  if (!CanQuickComplete()) return false;
  // Taken before `Deliver`, because a cleared timer counts as 0 complete and would bring back the
  // full price.
  const auto price = static_cast<float>(GetQuickCompletePrice());
  ManagementData::Currencies().HardCurrency.IncreaseUnitAmount(-price);
  EventTracking::NotifySpentTokens(GetResourceID(), EnumName(GetFinancialType()), price);
  UIAudioManager::Play(&UIAudioManager::OnSpendTokens);
  Deliver();
  return true;
}

void TimedResource::ValidateCompletedTransaction(const Callback& succeeded, const Callback& failed) {
  // Remembered because `Deliver` clears the timer, after which `IsCompleted` would be false and
  // the wrong callback would run.
  const bool completed = IsCompleted();
  if (completed) Deliver();
  CallIfSet(completed ? succeeded : failed, *this);
}

void TimedResource::Deliver() {
  amount += _units;
  // Without this a completed wait would be credited again at the next validation.
  _timer.Clear();
}

void TimedResource::ListFields(StoredFields& field) {
  AbstractResource::ListFields(field);
  field("timer", _timer);
}

}  // namespace pitwall
