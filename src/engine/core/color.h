/*
 * A small colour value that converts between floats, packed integers, bytes and text. Nothing
 * holds the channels to their range until `ToBytes` clamps them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace pitwall {

/// An sRGB colour with straight alpha, each channel 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // 0xFF8000 gives 1, about 0.5, and 0.
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  /// From "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  /// As "#RRGGBBAA".
  std::string ToHex() const;
  // Adding 0.5 rounds to the nearest byte instead of cutting off: 0.5 becomes 128.
  glm::u8vec4 ToBytes() const { return {glm::clamp(ToVec4(), 0.0f, 1.0f) * 255.0f + 0.5f}; }
  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Alpha is blended apart from the colour, so halfway from `kWhite` to `kClear` lies a
// half-transparent grey. To fade without darkening, go to `WithAlpha(0)` instead.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace pitwall
