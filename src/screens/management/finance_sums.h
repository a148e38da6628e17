#pragma once

#include <cstdint>
#include <span>

#include "career/resources/financial_record.h"

namespace pitwall {

/// A stretch of the ledger summed by kind. Costs are positive numbers; records of type Other count nowhere.
struct FinanceSums {
  std::int64_t prizeMoney = 0;
  std::int64_t sponsor = 0;
  std::int64_t sponsorBonus = 0;
  std::int64_t carDev = 0;
  std::int64_t facilities = 0;
  std::int64_t wages = 0;

  static FinanceSums Of(std::span<const FinancialRecord> records);
  /// The sum of every counted record.
  std::int64_t Profit() const { return prizeMoney + sponsor + sponsorBonus - wages - facilities - carDev; }
};

}  // namespace pitwall
