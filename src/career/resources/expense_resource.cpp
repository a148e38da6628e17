/*
 * Keeps an amount within its configured range and turns it into one race's money, which goes to
 * the season's finances and to event tracking. Both ways of configuring clamp the present amount,
 * as does each later change.
 */
#include "career/resources/expense_resource.h"

#include <limits>

#include "career/groups/finance_data.h"
#include "career/groups/season_data.h"
#include "career/management_data.h"
#include "career/resources/saturating.h"
#include "framework/analytics/event_tracking.h"

namespace pitwall {

void ExpenseResource::Config(int expenseUnit, float minAmount, float maxAmount, bool asIncome) {
  _expenseUnit = static_cast<float>(expenseUnit);
  _minAmount = minAmount;
  _maxAmount = maxAmount;
  _asIncome = asIncome;
  ValidateRange();
}

void ExpenseResource::ConfigContract(FinancialRecordType type, bool asIncome) {
  Config(1, 0, std::numeric_limits<float>::max(), asIncome);
  ConfigFinanceType(type);
}

void ExpenseResource::SetUnitAmount(float units) {
  AbstractResource::SetUnitAmount(units);
  ValidateRange();
}

void ExpenseResource::ValidateRange() {
  if (amount < _minAmount) amount = _minAmount;
  // Tested last, so the maximum wins if the range is ever set the wrong way round.
  if (amount > _maxAmount) amount = _maxAmount;
}

int ExpenseResource::GetExpenses() const { return Saturate(amount * _expenseUnit); }

void ExpenseResource::ApplyExpenses() {
  const int money = GetExpenses();
  // A cost is booked as a negative sum, while tracking below receives the figure without that
  // change of sign.
  ManagementData::Finance().Book(_asIncome ? money : SaturatingSubtract(0, money), GetFinancialType());
  EventTracking::NotifyIncomeOrExpense(EnumName(GetFinancialType()), money);
}

std::int64_t ExpenseResource::GetRemainingTurns() const {
  // A contract ending at turn 20 has 8 turns left at turn 12; without one, -1 - 12 gives -13.
  return SaturatingSubtract(ExpiresInTurn(), ManagementData::Season().GetCurrentTurn());
}

void ExpenseResource::ListFields(StoredFields& field) {
  AbstractResource::ListFields(field);
  field("_expires", _expires);
}

}  // namespace pitwall
