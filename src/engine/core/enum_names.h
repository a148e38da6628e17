#pragma once

// The names of a scoped enumeration's members, taken from the compiler. Works for the values 0 to 31.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/strings.h"

namespace pitwall {
namespace detail {

template <auto kValue>
constexpr std::string_view MemberName() {
  // The signature ends in "= Scope::Name]", or in "= (Scope)7]" for a value that has no name.
  const std::string_view signature = __PRETTY_FUNCTION__;
  const std::string_view value = signature.substr(0, signature.size() - 1);
  const std::size_t separator = value.find_last_of(":)");
  return value[separator] == ':' ? value.substr(separator + 1) : std::string_view();
}

template <class Enum, int... kValues>
constexpr auto MemberNames(std::integer_sequence<int, kValues...>) {
  return std::array{MemberName<static_cast<Enum>(kValues)>()...};
}

}  // namespace detail

/// Indexed by value; empty where no member has the value.
template <class Enum>
inline constexpr auto kEnumNames = detail::MemberNames<Enum>(std::make_integer_sequence<int, 32>());

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view();
}

/// The member called `name`, in any letter case.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (std::size_t i = 0; !name.empty() && i < kEnumNames<Enum>.size(); ++i) {
    const std::string_view candidate = kEnumNames<Enum>[i];
    if (candidate.size() == name.size() && EqualsIgnoreCase(candidate, name)) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace pitwall
