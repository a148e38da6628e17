#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/bindings/binding_util.h"
#include "framework/checks/check_base.h"

namespace pitwall::Zephron {

/// Compares a value of one of three types with a constant.
class ComparisonCheck : public CheckBase {
 public:
  enum class ValueType { IntValue, FloatValue, StringValue };
  enum class NumericCompareType { Equals, GreaterThen, SmallerThen };
  enum class StringCompareType { Equals, Contains };

  static void Describe(TypeInfo& type);

  ValueType valueType = ValueType::IntValue;
  NumericCompareType numericType = NumericCompareType::Equals;
  StringCompareType stringType = StringCompareType::Equals;
  int compareInt = 0;
  float compareFloat = 0;
  std::string compareString;

 protected:
  /// Looks only at the one of `valueType`.
  bool Matches(int intValue, float floatValue, std::string_view stringValue) const;
};

/// A stored preference; one that is absent is 0 or empty.
class PreferenceCheck : public ComparisonCheck {
 public:
  static void Describe(TypeInfo& type);

  std::string key;

 private:
  void CheckCondition() override;
};

/// The last value of its type that a binding brought. Silent until some value has come.
class BindingValueCheck : public ComparisonCheck, public IBindingReceiver {
 public:
  static void Describe(TypeInfo& type);

  void UpdateIntBindValue(int val) override { Receive(_int, val); }
  void UpdateFloatBindValue(float val) override { Receive(_float, val); }
  void UpdateStringBindValue(std::string_view val) override { Receive(_string, val); }

 private:
  void CheckCondition() override;
  void Receive(auto& slot, auto value) {
    slot = value;
    _received = true;
  }

  int _int = 0;
  float _float = 0;
  std::string _string;
  bool _received = false;
};

}  // namespace pitwall::Zephron
