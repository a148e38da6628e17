/*
 * Sets up a person's contract as an expense and prices its early end.
 */
#include "career/resources/person_resource.h"

#include "career/resources/saturating.h"

namespace pitwall {

PersonResource::PersonResource(const std::string& resourceID, FinancialRecordType financeType, int retirementAge)
    : ExpenseResource(resourceID), retirementAge(retirementAge) {
  ConfigContract(financeType, false);
}

float PersonResource::GetEarlyReleasePenalty() const {
  // Integer division drops the fraction: 3 turns at 15 give 45 / 2 = 22.
  const std::int64_t penalty = SaturatingMultiply(GetRemainingTurns(), GetExpenses()) / 2;
  return static_cast<float>(penalty);
}

}  // namespace pitwall
