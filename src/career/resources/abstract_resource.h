#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "career/resources/financial_record.h"
#include "career/resources/stored_fields.h"
#include "engine/core/obscured.h"
#include "engine/core/result.h"

namespace pitwall {

/// A named quantity of the career. Every resource enters a registry under its id and must live as long as that does.
class AbstractResource {
 public:
  /// A second resource with the same id is logged as an error and stays out of the registry.
  explicit AbstractResource(const std::string& resourceID);
  virtual ~AbstractResource() = default;
  AbstractResource(const AbstractResource&) = delete;
  AbstractResource& operator=(const AbstractResource&) = delete;

  /// Null when the id is unknown.
  static AbstractResource* FindResource(std::string_view resourceID);
  /// In the order of their making.
  static const std::vector<AbstractResource*>& GetAllResources();

  std::string GetResourceID() const { return _resourceID; }

  virtual void Reset();
  virtual void SetUnitAmount(float units);
  virtual float GetUnitAmount() const { return amount; }
  /// A negative delta spends; nothing tests the balance.
  void IncreaseUnitAmount(float delta) { SetUnitAmount(GetUnitAmount() + delta); }

  void MarkAsNew(bool mark) { _markAsNew = mark; }
  bool IsMarkedAsNew() const { return _markAsNew; }
  void ConfigAlerted(bool alerted) { _alerted = alerted; }
  bool IsAlerted() const { return _alerted; }
  void ConfigFinanceType(FinancialRecordType type) { _financeType = type; }
  FinancialRecordType GetFinancialType() const { return _financeType; }

  std::string JsonExport() const { return StoredFields::Export(*this); }
  Result<> JsonImport(std::string_view text);
  virtual void ListFields(StoredFields& field);

  /// The last change, for screens to show beside the value.
  float markChange = 0;
  /// Told the new amount when `SetUnitAmount` changes it, before any clamping.
  std::function<void(float)> OnChange;

 protected:
  /// Takes over the stored fields of a resource of the same class.
  void CopyStoredFields(const AbstractResource& other);

  Obscured<float> amount;

 private:
  Obscured<std::string> _resourceID;
  FinancialRecordType _financeType = FinancialRecordType::Other;
  bool _markAsNew = false;
  bool _alerted = false;
};

/// Cash or tokens. It has no bounds: spenders check the balance first.
class CurrencyResource final : public AbstractResource {
 public:
  using AbstractResource::AbstractResource;
};

}  // namespace pitwall
