#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace pitwall {

/// Why something failed, in words that can be shown or logged as they are.
struct Error {
  std::string message;
};

template <class... Args>
Error Fail(fmt::format_string<Args...> format, Args&&... args) {
  return {fmt::format(format, std::forward<Args>(args)...)};
}

/// A value, or the error that took its place.
template <class T = void>
class [[nodiscard]] Result {
 public:
  template <std::convertible_to<T> U = T>
  Result(U&& value) : _state(std::in_place_index<0>, std::forward<U>(value)) {}
  Result(Error error) : _state(std::in_place_index<1>, std::move(error)) {}

  explicit operator bool() const { return _state.index() == 0; }
  T& operator*() & { return std::get<0>(_state); }
  const T& operator*() const& { return std::get<0>(_state); }
  T&& operator*() && { return std::get<0>(std::move(_state)); }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }
  const Error& error() const { return std::get<1>(_state); }

 private:
  std::variant<T, Error> _state;
};

/// Success (`return {};`), or an error.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : _error(std::move(error)) {}

  explicit operator bool() const { return !_error; }
  const Error& error() const { return _error.value(); }

 private:
  std::optional<Error> _error;
};

}  // namespace pitwall

/// Returns from the calling function with the error of a `Result` that failed.
#define PITWALL_TRY(expression)                                    \
  do {                                                             \
    if (auto&& tried = (expression); !tried) return tried.error(); \
  } while (false)
