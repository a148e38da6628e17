/*
 * Converts colours from and to hexadecimal text.
 */
#include "engine/core/color.h"

#include <fmt/format.h>

#include <charconv>

namespace pitwall {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12G456" does not reach the end
  // and is refused.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#FF800040" splits into 0xFF8000 and an alpha of 64 / 255.
  return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 0xFF) / 255.0f);
}

std::string Color::ToHex() const {
  const glm::u8vec4 bytes = ToBytes();
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace pitwall
