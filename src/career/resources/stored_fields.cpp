/*
 * Writes single values as JSON text and reads them back from parsed JSON. Reading goes through
 * `Expect`, which notes a wrong type, and `Assign`, which changes the field only in the import
 * pass. The check pass can therefore run the same code over a record and leave it as it was.
 */
#include "career/resources/stored_fields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace pitwall {
namespace {

/// JSON knows neither infinity nor NaN, and would not bring back the sign of a zero.
float Representable(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // The clamp comes before the cast, as a double beyond the range of float must not be cast.
  // Adding 0.0f turns -0 into 0.
  return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -kLargest, kLargest)) + 0.0f;
}

}  // namespace

void StoredFields::WriteSeparator() {
  // The last character tells whether this is the first entry. A text value can't mislead it, since
  // it ends in a quote.
  if (_text.back() != '{' && _text.back() != '[') _text += ',';
}

void StoredFields::WriteName(std::string_view name) {
  WriteSeparator();
  // The name is not escaped, so it must contain no quotes, backslashes or control characters.
  _text.append("\"").append(name).append("\":");
}

void StoredFields::Write(bool value) { _text += value ? "true" : "false"; }

void StoredFields::Write(std::int64_t value) { _text += fmt::format_int(value).c_str(); }

void StoredFields::Write(float value) { fmt::format_to(std::back_inserter(_text), "{}", Representable(value)); }

// Going through `Json` adds the quotes and escapes.
void StoredFields::Write(const std::string& value) { _text += ToText(Json(value)); }

const Json* StoredFields::Member(std::string_view name) const {
  // `_object` is the record being read; `Read` for records sets it and puts the outer one back
  // afterwards.
  const auto found = _object->find(std::string(name));
  return found == _object->end() ? nullptr : &*found;
}

bool StoredFields::IsNull(const Json& json) { return json.is_null(); }

bool StoredFields::Expect(bool holds, std::string_view what) {
  // The first error stays. `operator()` puts the field names before it on the way out, as in
  // "timer: endTimestamp: not a number".
  if (!holds && !_error) _error = Fail("not {}", what);
  return holds;
}

bool StoredFields::IsObject(const Json& json) { return Expect(json.is_object(), "an object"); }

double StoredFields::Number(const Json& json) { return Expect(json.is_number(), "a number") ? json.get<double>() : 0; }

std::vector<const Json*> StoredFields::Items(const Json& json) {
  std::vector<const Json*> items;
  // Null counts as an empty list and is no error. The pointers lead into `json`, which has to
  // outlive them.
  if (json.is_null() || !Expect(json.is_array(), "a list")) return items;
  for (const Json& item : json) items.push_back(&item);
  return items;
}

void StoredFields::Read(const Json& json, bool& value) {
  if (Expect(json.is_boolean(), "true or false")) Assign(value, json.get<bool>());
}

void StoredFields::Read(const Json& json, int& value) { Assign(value, Saturate(Number(json))); }

void StoredFields::Read(const Json& json, std::int64_t& value) {
  // Date stamps have more digits than a double holds.
  constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
  // The parser keeps non-negative integers as unsigned, so they are handled first and capped at
  // the signed maximum instead of turning negative.
  if (json.is_number_unsigned()) return Assign(value, std::min(json.get<std::uint64_t>(), kLargest));
  Assign(value, json.is_number_integer() ? json.get<std::int64_t>() : Saturate<std::int64_t>(Number(json)));
}

void StoredFields::Read(const Json& json, float& value) { Assign(value, Representable(Number(json))); }

void StoredFields::Read(const Json& json, std::string& value) {
  // Null empties a text, whereas for a number or a boolean it is an error.
  if (json.is_null()) return Assign(value, "");
  if (Expect(json.is_string(), "a text")) Assign(value, json.get_ref<const std::string&>());
}

void StoredFields::Read(const Json& json, DateTime& value) {
  // A value that is not a string and a string that is no date end in the same error.
  const auto date = json.is_string() ? DateTime::FromIso(json.get_ref<const std::string&>()) : std::nullopt;
  if (Expect(date.has_value(), "a date")) Assign(value, *date);
}

}  // namespace pitwall
