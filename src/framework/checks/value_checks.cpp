/*
 * Judges a stored preference or a bound value against a constant from the scene. Both checks hand
 * all three typed readings to `Matches`, which picks by `valueType`, and pass its verdict to
 * `TriggerActivation`.
 */
#include "framework/checks/value_checks.h"

#include "engine/storage/preferences.h"
#include "framework/bindings/describe_receiver.h"

namespace pitwall::Zephron {

void ComparisonCheck::Describe(TypeInfo& type) {
  CheckBase::Describe(type);
  type.Field("valueType", &ComparisonCheck::valueType);
  type.Field("numericType", &ComparisonCheck::numericType);
  type.Field("stringType", &ComparisonCheck::stringType);
  type.Field("compareInt", &ComparisonCheck::compareInt);
  type.Field("compareFloat", &ComparisonCheck::compareFloat);
  type.Field("compareString", &ComparisonCheck::compareString);
}

bool ComparisonCheck::Matches(int intValue, float floatValue, std::string_view stringValue) const {
  const auto compare = [this](auto value, auto constant) {
    if (numericType == NumericCompareType::Equals) return value == constant;
    // Both bounds are strict: with GreaterThen and a `compareInt` of 3, the value 3 fails and 4
    // matches.
    return numericType == NumericCompareType::GreaterThen ? value > constant : value < constant;
  };
  if (valueType == ValueType::IntValue) return compare(intValue, compareInt);
  if (valueType == ValueType::FloatValue) return compare(floatValue, compareFloat);
  return stringType == StringCompareType::Equals ? stringValue == compareString : Contains(stringValue, compareString);
}

void PreferenceCheck::Describe(TypeInfo& type) {
  ComparisonCheck::Describe(type);
  type.Field("key", &PreferenceCheck::key);
}

void PreferenceCheck::CheckCondition() {
  const Preferences& preferences = Slot<Preferences>();
  TriggerActivation(Matches(preferences.GetInt(key), preferences.GetFloat(key), preferences.GetString(key)));
}

void BindingValueCheck::Describe(TypeInfo& type) {
  ComparisonCheck::Describe(type);
  DescribeReceiver<BindingValueCheck>(type);
}

void BindingValueCheck::CheckCondition() {
  // Without a value it gives no answer, so `state` stays Unknown and no action runs. A value of
  // any type lifts this: an int alone lets a FloatValue check compare its initial 0.
  if (_received) TriggerActivation(Matches(_int, _float, _string));
}

}  // namespace pitwall::Zephron
