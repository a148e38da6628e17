/*
 * Adds up ledger records by kind in a single pass, starting from zero, so an empty span gives all
 * zeros.
 */
#include "screens/management/finance_sums.h"

namespace pitwall {

FinanceSums FinanceSums::Of(std::span<const FinancialRecord> records) {
  FinanceSums sums;
  for (const FinancialRecord& record : records) {
    const std::int64_t amount = record.amount;
    switch (record.type) {
      case FinancialRecordType::Staff:
      case FinancialRecordType::Management:
      case FinancialRecordType::Drivers:
        // Costs are subtracted because they are booked as negative amounts: a Staff record of -500
        // raises wages by 500. A positive amount of this kind would lower the total.
        sums.wages -= amount;
        break;
      case FinancialRecordType::Research:
        sums.carDev -= amount;
        break;
      case FinancialRecordType::Building:
        sums.facilities -= amount;
        break;
      case FinancialRecordType::PrizeMoney:
        sums.prizeMoney += amount;
        break;
      case FinancialRecordType::SponsorsFixed:
        sums.sponsor += amount;
        break;
      case FinancialRecordType::SponsorsVariable:
        sums.sponsorBonus += amount;
        break;
      case FinancialRecordType::Other:
        break;
    }
  }
  return sums;
}

}  // namespace pitwall
