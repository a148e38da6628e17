#pragma once

#include <cstdint>

#include "career/resources/abstract_resource.h"

namespace pitwall {

/// A resource within a range that costs or earns money every race, until the turn at which its contract ends.
class ExpenseResource : public AbstractResource {
 public:
  using AbstractResource::AbstractResource;

  /// Clamps the amount at once. None of this is stored.
  void Config(int expenseUnit, float minAmount, float maxAmount, bool asIncome);
  void SetUnitAmount(float units) override;
  void ValidateRange();
  float GetMinRange() const { return _minAmount; }
  float GetMaxRange() const { return _maxAmount; }

  bool IsIncome() const { return _asIncome; }
  /// Whole money per race.
  int GetExpenses() const;
  /// Pays or collects one race's money and books it.
  void ApplyExpenses();

  void SetExpiresInTurn(std::int64_t turn) { _expires = turn; }
  void ClearExpires() { _expires = kNever; }
  bool Expires() const { return _expires != kNever; }
  std::int64_t ExpiresInTurn() const { return _expires; }
  /// Zero or less once the contract has run out, and also when there is none.
  std::int64_t GetRemainingTurns() const;

  void ListFields(StoredFields& field) override;

 protected:
  /// Makes the amount the money per race itself.
  void ConfigContract(FinancialRecordType type, bool asIncome);

 private:
  static constexpr std::int64_t kNever = -1;

  Obscured<std::int64_t> _expires = kNever;
  Obscured<float> _expenseUnit;
  Obscured<float> _minAmount;
  Obscured<float> _maxAmount;
  Obscured<bool> _asIncome;
};

}  // namespace pitwall
