#pragma once

#include <fmt/ranges.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/slots.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace pitwall {

/// "#name" is the nearest object of that name: below `origin`, else below its parent, and so on outward. "#a/b" goes on
/// searching below "a". "#" alone is `origin`.
Result<Object*> ResolveReference(std::string_view text, Object& origin);

/// How a field of type `T` is written in a file: `static Result<T> Parse(std::string_view text, Object& origin)`.
/// A type that holds references also has `static T Copy(const T&, const Counterparts&)`.
template <class T>
struct Codec;

/// A plain struct with a `Describe` function.
template <class T>
concept Record = !std::is_base_of_v<Component, T> && requires(TypeInfo& type) { T::Describe(type); };

template <class T>
T CopyValue(const T& value, const Counterparts& counterparts) {
  if constexpr (Record<T>) {
    T copy = value;
    TypeOf<T>().CopyFields(&copy, &copy, counterparts);
    return copy;
  } else if constexpr (requires { Codec<T>::Copy(value, counterparts); }) {
    return Codec<T>::Copy(value, counterparts);
  } else {
    return value;
  }
}

template <>
struct Codec<bool> {
  static Result<bool> Parse(std::string_view text, Object&);
};

template <>
struct Codec<std::string> {
  static Result<std::string> Parse(std::string_view text, Object&) { return std::string(text); }
};

/// "#RRGGBB", "#RRGGBBAA" or a colour of the theme; "green 25%" scales the alpha.
template <>
struct Codec<Color> {
  static Result<Color> Parse(std::string_view text, Object&);
};

template <>
struct Codec<Event> {
  static Result<Event> Parse(std::string_view text, Object& origin) { return Event::Parse(text, origin); }
  static Event Copy(const Event& event, const Counterparts& counterparts) { return event.CopyFor(counterparts); }
};

template <class Number>
  requires std::is_arithmetic_v<Number>
struct Codec<Number> {
  static Result<Number> Parse(std::string_view text, Object&) {
    if (const auto number = ParseNumber<Number>(text)) return *number;
    return Fail("\"{}\" is not a {}number", text, std::is_integral_v<Number> ? "whole " : "");
  }
};

template <class Enum>
  requires std::is_enum_v<Enum>
struct Codec<Enum> {
  static Result<Enum> Parse(std::string_view text, Object&) {
    if (const auto value = ParseEnum<Enum>(text)) return *value;
    std::vector<std::string_view> names(kEnumNames<Enum>.begin(), kEnumNames<Enum>.end());
    std::erase(names, "");
    return Fail("\"{}\" is none of {}", text, fmt::join(names, ", "));
  }
};

/// Numbers between spaces; a single one stands for all.
template <glm::length_t kSize, class Number>
struct Codec<glm::vec<kSize, Number>> {
  static Result<glm::vec<kSize, Number>> Parse(std::string_view text, Object& origin) {
    const std::vector<std::string_view> words = Words(text);
    if (words.size() != 1 && words.size() != kSize) return Fail("expected {} numbers, not \"{}\"", kSize, text);
    glm::vec<kSize, Number> vector;
    for (glm::length_t i = 0; i < kSize; ++i) {
      const Result<Number> number = Codec<Number>::Parse(words[i % words.size()], origin);
      PITWALL_TRY(number);
      vector[i] = *number;
    }
    return vector;
  }
};

/// See `ResolveReference`; empty for none. A reference to a component names its object.
template <class T>
struct Codec<Ref<T>> {
  static Result<Ref<T>> Parse(std::string_view text, Object& origin) {
    if (text.empty()) return Ref<T>();
    const Result<Object*> object = ResolveReference(text, origin);
    PITWALL_TRY(object);
    if constexpr (std::is_same_v<T, Object>) {
      return Ref<T>(*object);
    } else {
      if (T* component = (*object)->Get<T>()) return Ref<T>(component);
      return Fail("\"{}\" has no component of the type that is needed", text);
    }
  }
  static Ref<T> Copy(const Ref<T>& ref, const Counterparts& counterparts) { return counterparts.Of(ref.Get()); }
};

/// The path of a file; empty for none.
template <Resource T>
struct Codec<std::shared_ptr<const T>> {
  static Result<std::shared_ptr<const T>> Parse(std::string_view text, Object&) {
    if (text.empty()) return std::shared_ptr<const T>();
    return Slot<Resources>().Load<T>(text);
  }
};

/// Empty for none.
template <class T>
struct Codec<std::optional<T>> {
  static Result<std::optional<T>> Parse(std::string_view text, Object& origin) {
    if (text.empty()) return std::optional<T>();
    Result<T> value = Codec<T>::Parse(text, origin);
    PITWALL_TRY(value);
    return std::optional<T>(*std::move(value));
  }
};

/// Values between commas. A list of records has one child element for each.
template <class T>
struct Codec<std::vector<T>> {
  static Result<std::vector<T>> Parse(std::string_view text, Object& origin) {
    std::vector<T> values;
    if (Trim(text).empty()) return values;
    for (const std::string_view piece : Split(text, ',')) {
      Result<T> value = Codec<T>::Parse(Trim(piece), origin);
      PITWALL_TRY(value);
      values.push_back(*std::move(value));
    }
    return values;
  }
  static std::vector<T> Copy(const std::vector<T>& values, const Counterparts& counterparts) {
    std::vector<T> copies;
    copies.reserve(values.size());
    for (const T& value : values) copies.push_back(CopyValue(value, counterparts));
    return copies;
  }
};

}  // namespace pitwall
