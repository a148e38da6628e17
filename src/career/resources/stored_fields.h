#pragma once

// A stored record lists its fields once, and export, check and import all walk that list:
//
//   void ListFields(StoredFields& field) {
//     field("name", name);
//     field("timer", timer);
//   }

#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "career/resources/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/obscured.h"
#include "engine/core/result.h"

namespace pitwall {

class StoredFields;

/// The data layer's converter: the five tamper-resistant value types are written and read as their plain values.
struct ConvertObscured {
  template <class T>
  static constexpr bool CanConvert =
      std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
      std::is_same_v<T, bool> || std::is_same_v<T, std::string>;

  template <class T>
    requires CanConvert<T>
  static T Write(const Obscured<T>& value) {
    return value.Get();
  }

  template <class T>
    requires CanConvert<T>
  static Obscured<T> Read(T plain) {
    return Obscured<T>(std::move(plain));
  }
};

template <class T>
concept StoredRecord = requires(T record, StoredFields& fields) { record.ListFields(fields); };

template <class T>
concept StoredList = std::ranges::range<T> && requires(T list) { list.emplace_back(); };

/// Carries the fields of a record to or from JSON. Tamper-resistant values travel as plain ones (`ConvertObscured`),
/// enumerations as their numbers. Its rules are the data layer's only JSON settings: nulls are written, absent members
/// leave their fields, unknown members are skipped, records are filled in place and lists are appended to.
class StoredFields {
 public:
  /// Compact text; the same for as long as the record is.
  template <StoredRecord Record>
  static std::string Export(const Record& record) {
    StoredFields fields(Pass::Export);
    fields.Write(const_cast<Record&>(record));  // This pass only reads through the references that it is given.
    return std::move(fields._text);
  }

  /// Whether `Import` would succeed. The record is not changed.
  template <StoredRecord Record>
  static Result<> Check(const Record& record, const Json& json) {
    return StoredFields(Pass::Check).ReadRoot(json, const_cast<Record&>(record));
  }

  /// Fills the record in place, wholly or not at all. Fields that the JSON lacks stay, members that the record lacks
  /// are skipped, and lists get the JSON's items behind their own.
  template <StoredRecord Record>
  static Result<> Import(Record& record, const Json& json) {
    PITWALL_TRY(Check(record, json));
    return StoredFields(Pass::Import).ReadRoot(json, record);
  }

  template <class T>
  void operator()(std::string_view name, T& value) {
    if (_pass == Pass::Export) {
      WriteName(name);
      Write(value);
    } else if (const Json* member = Member(name); member && !_error) {
      Read(*member, value);
      if (_error) _error = Fail("{}: {}", name, _error->message);
    }
  }

 private:
  enum class Pass { Export, Check, Import };

  explicit StoredFields(Pass pass) : _pass(pass) {}

  void WriteName(std::string_view name);
  void WriteSeparator();
  void Write(bool value);
  void Write(int value) { Write(std::int64_t{value}); }
  void Write(std::int64_t value);
  void Write(float value);
  void Write(const std::string& value);
  void Write(const DateTime& value) { Write(value.ToIso()); }

  template <class T>
  void Write(const Obscured<T>& value) {
    Write(ConvertObscured::Write(value));
  }

  template <class Enum>
    requires std::is_enum_v<Enum>
  void Write(Enum value) {
    Write(static_cast<int>(value));
  }

  template <StoredRecord Record>
  void Write(Record& record) {
    _text += '{';
    record.ListFields(*this);
    _text += '}';
  }

  template <StoredList List>
  void Write(List& list) {
    _text += '[';
    for (auto& item : list) {
      WriteSeparator();
      Write(item);
    }
    _text += ']';
  }

  template <StoredList List>
  void Write(std::optional<List>& list) {
    if (list) return Write(*list);
    _text += "null";
  }

  const Json* Member(std::string_view name) const;
  static bool IsNull(const Json& json);
  /// Notes an error unless the condition holds; so do the three below for a value of another type.
  bool Expect(bool holds, std::string_view what);
  bool IsObject(const Json& json);
  double Number(const Json& json);
  std::vector<const Json*> Items(const Json& json);

  void Read(const Json& json, bool& value);
  void Read(const Json& json, int& value);
  void Read(const Json& json, std::int64_t& value);
  void Read(const Json& json, float& value);
  void Read(const Json& json, std::string& value);
  void Read(const Json& json, DateTime& value);

  template <class T>
  void Read(const Json& json, Obscured<T>& value) {
    T plain{};
    Read(json, plain);
    Assign(value, ConvertObscured::Read(std::move(plain)));
  }

  template <class Enum>
    requires std::is_enum_v<Enum>
  void Read(const Json& json, Enum& value) {
    const auto member = static_cast<Enum>(Saturate(Number(json)));
    if (Expect(!EnumName(member).empty(), "a known kind")) Assign(value, member);
  }

  template <StoredRecord Record>
  void Read(const Json& json, Record& record) {
    if (IsNull(json) || !IsObject(json)) return;
    const Json* outer = std::exchange(_object, &json);
    record.ListFields(*this);
    _object = outer;
  }

  template <StoredList List>
  void Read(const Json& json, List& list) {
    List scratch;
    for (const Json* item : Items(json)) Read(*item, (_pass == Pass::Import ? list : scratch).emplace_back());
  }

  template <StoredList List>
  void Read(const Json& json, std::optional<List>& list) {
    if (IsNull(json)) return;
    List scratch;
    Read(json, _pass == Pass::Import ? list.emplace() : scratch);
  }

  template <StoredRecord Record>
  Result<> ReadRoot(const Json& json, Record& record) {
    if (IsObject(json)) Read(json, record);
    if (_error) return *_error;
    return {};
  }

  template <class Field, class Value>
  void Assign(Field& field, const Value& value) {
    if (_pass == Pass::Import) field = value;
  }

  Pass _pass;
  std::string _text;
  const Json* _object = nullptr;
  std::optional<Error> _error;
};

/// A JSON object whose one member "content" holds the value.
template <class T>
struct SerializationWrapper {
  std::optional<T> content;

  void ListFields(StoredFields& field) { field("content", content); }
};

}  // namespace pitwall
