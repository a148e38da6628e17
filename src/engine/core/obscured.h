#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>

namespace pitwall {
namespace detail {

/// A new mask for every write, so that a memory search for a known or an unchanged value finds nothing.
inline std::uint64_t NextMask() {
  static std::uint64_t mask = reinterpret_cast<std::uintptr_t>(&mask);
  return mask = mask * 6364136223846793005 + 1442695040888963407;
}

}  // namespace detail

/// A number or flag that is never held in memory as it is. It reads and writes like a plain `T`.
template <class T>
class Obscured {
 public:
  Obscured(T value = {}) : _masked(Word{std::bit_cast<Bits>(value)} ^ _mask) {}

  T Get() const { return std::bit_cast<T>(static_cast<Bits>(_masked ^ _mask)); }
  operator T() const { return Get(); }
  Obscured& operator+=(T amount) { return *this = Get() + amount; }
  Obscured& operator-=(T amount) { return *this = Get() - amount; }
  Obscured& operator++() { return *this += 1; }

 private:
  using Word = std::uint64_t;
  using Bits =
      std::conditional_t<sizeof(T) == 8, Word, std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint8_t>>;

  Word _mask = detail::NextMask();
  Word _masked;
};

template <>
class Obscured<std::string> {
 public:
  Obscured(std::string value = {}) : _masked(Toggle(std::move(value))) {}
  Obscured(const char* value) : Obscured(std::string(value)) {}

  std::string Get() const { return Toggle(_masked); }
  operator std::string() const { return Get(); }

 private:
  std::string Toggle(std::string text) const {
    for (std::size_t i = 0; i < text.size(); ++i) text[i] ^= static_cast<char>(_mask >> (i % 8 * 8));
    return text;
  }

  std::uint64_t _mask = detail::NextMask();
  std::string _masked;
};

}  // namespace pitwall
