#pragma once

#include <cstdint>
#include <string>

#include "career/resources/expense_resource.h"

namespace pitwall {

/// What drivers and managers have in common. The amount is the salary per race.
class PersonResource : public ExpenseResource {
 public:
  /// The salary per race that this person asks for.
  virtual float GetSalaryIndication() const = 0;
  /// The cash that ending the contract now costs: half of what is left of it.
  float GetEarlyReleasePenalty() const;

  std::string name;
  int age = 0;
  /// From this age on the contract is not renewed.
  int retirementAge;
  /// Positive for men, negative for women.
  std::int64_t iconID = 0;
  bool isMale = true;
  /// Offers are refused before this turn. Not stored.
  std::int64_t offerBlockedUntil = 0;

 protected:
  PersonResource(const std::string& resourceID, FinancialRecordType financeType, int retirementAge);
};

}  // namespace pitwall
