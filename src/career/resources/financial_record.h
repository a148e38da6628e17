#pragma once

#include "career/resources/stored_fields.h"
#include "engine/core/obscured.h"

namespace pitwall {

/// One movement of cash in the season's ledger.
struct FinancialRecord {
  enum class FinancialRecordType {
    Other,
    Staff,
    Management,
    Drivers,
    Research,
    Building,
    PrizeMoney,
    SponsorsFixed,
    SponsorsVariable,
  };

  /// Income is positive, a cost negative.
  Obscured<int> amount;
  FinancialRecordType type = FinancialRecordType::Other;

  void ListFields(StoredFields& field) {
    field("amount", amount);
    field("type", type);
  }
};

using FinancialRecordType = FinancialRecord::FinancialRecordType;

}  // namespace pitwall
