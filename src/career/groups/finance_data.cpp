/*
 * Books money on a race and moves the player's cash by the same amount. Each lookup first extends
 * the ledger to the calendar's length and then checks the race number against it. Callers that
 * name no race get the season's next one; that number is -1 once the season is completed, and then
 * nothing is booked.
 */
#include "career/groups/finance_data.h"

#include <algorithm>

#include "career/groups/currencies_data.h"
#include "career/groups/season_data.h"
#include "career/management_data.h"
#include "engine/core/log.h"

namespace pitwall {

void FinanceData::Book(int amount, FinancialRecordType type) {
  Book(amount, type, ManagementData::Season().GetNextRaceNumber());
}

void FinanceData::Book(int amount, FinancialRecordType type, int race) {
  std::vector<FinancialRecord>* records = FindRecords(race);
  // Leaving before the cash moves keeps ledger and cash in step.
  if (!records) return;
  records->push_back({amount, type});
  ManagementData::Currencies().SoftCurrency.IncreaseUnitAmount(static_cast<float>(amount));
}

std::span<const FinancialRecord> FinanceData::GetCurrentRecords() {
  return GetRecords(ManagementData::Season().GetNextRaceNumber());
}

// The view points into the stored list, so a later booking on the same race can invalidate it.
std::span<const FinancialRecord> FinanceData::GetRecords(int race) {
  if (const std::vector<FinancialRecord>* records = FindRecords(race)) return *records;
  return {};
}

std::vector<FinancialRecord> FinanceData::GetAllRecords() {
  ExtendToCalendar();
  std::vector<FinancialRecord> all;
  for (const auto& records : _financialRecords) all.insert(all.end(), records.begin(), records.end());
  return all;
}

void FinanceData::OnGameSeason() {
  // Extending does not shrink the ledger, so without this the old season's records would stay
  // under the new races.
  _financialRecords.clear();
  ExtendToCalendar();
}

void FinanceData::ExtendToCalendar() {
  _financialRecords.resize(std::max(_financialRecords.size(), ManagementData::Season().GetAllRaces().size()));
}

std::vector<FinancialRecord>* FinanceData::FindRecords(int race) {
  ExtendToCalendar();
  if (race >= 0 && race < std::ssize(_financialRecords)) return &_financialRecords[race];
  LogError("The ledger has no race {}", race);
  return nullptr;
}

void FinanceData::ListFields(StoredFields& field) {
  CloudDataGroup::ListFields(field);
  field("financialRecords", _financialRecords);
}

}  // namespace pitwall
