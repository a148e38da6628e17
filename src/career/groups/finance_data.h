#pragma once

#include <span>
#include <vector>

#include "career/cloud/cloud_data_group.h"
#include "career/groups/game_logic.h"
#include "career/resources/financial_record.h"

namespace pitwall {

/// The season's ledger. Each race has a list: the purchases made before it, and the money booked after it.
class FinanceData final : public CloudDataGroup, public IGameLogic {
 public:
  FinanceData() : CloudDataGroup("FinanceData") {}

  /// Adds `amount` to the cash and records it on the race that is next, or is just being finalized.
  void Book(int amount, FinancialRecordType type);
  /// A race outside the calendar is logged as an error and moves no cash.
  void Book(int amount, FinancialRecordType type, int race);

  std::span<const FinancialRecord> GetCurrentRecords();
  /// Empty for a race outside the calendar.
  std::span<const FinancialRecord> GetRecords(int race);
  std::vector<FinancialRecord> GetAllRecords();

  void OnGameSeason() override;
  void ListFields(StoredFields& field) override;

 private:
  void OnClear() override { _financialRecords.clear(); }
  void ExtendToCalendar();
  std::vector<FinancialRecord>* FindRecords(int race);

  std::vector<std::vector<FinancialRecord>> _financialRecords;
};

}  // namespace pitwall
