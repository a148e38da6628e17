/*
 * Signed arithmetic that tries the compiler's checked operation first and picks a limit from the
 * operands' signs only on overflow.
 */
#pragma once

// Money and turns stop at the ends of their range instead of wrapping around, whatever a saved career holds.

#include <concepts>
#include <limits>
#include <type_traits>

#include "engine/core/obscured.h"

namespace pitwall {

// Only `a` decides the type; `b` converts to it, so an int can be added to a 64-bit turn.
template <std::signed_integral Int>
constexpr Int SaturatingAdd(Int a, std::type_identity_t<Int> b) {
  Int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only if both operands have the same sign, so that of `b` is enough.
  return b < 0 ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

template <std::signed_integral Int>
constexpr Int SaturatingSubtract(Int a, std::type_identity_t<Int> b) {
  Int difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b > 0 ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

template <std::signed_integral Int>
constexpr Int SaturatingMultiply(Int a, std::type_identity_t<Int> b) {
  Int product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // Zero can't overflow, so equal signs mean too large: the minimum times -1 gives the maximum.
  return (a < 0) != (b < 0) ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

template <std::signed_integral Int>
void Increase(Int& counter, std::type_identity_t<Int> by = 1) {
  counter = SaturatingAdd(counter, by);
}

template <std::signed_integral Int>
void Increase(Obscured<Int>& counter, std::type_identity_t<Int> by = 1) {
  counter = SaturatingAdd(counter.Get(), by);
}

}  // namespace pitwall
