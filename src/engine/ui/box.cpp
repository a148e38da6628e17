/*
 * Reads lengths and edges from text, and turns a length into units once the size that it depends
 * on is known.
 */
#include "engine/ui/box.h"

#include "engine/scene/codec.h"

namespace pitwall {

Length Length::Share(float share) {
  Length length(share);
  length.unit = Unit::Share;
  return length;
}

std::optional<float> Length::Resolve(std::optional<float> whole) const {
  if (unit == Unit::Units) return value;
  if (unit == Unit::Share && whole) return value * *whole;
  return std::nullopt;
}

Result<Length> Codec<Length>::Parse(std::string_view text, Object& origin) {
  if (text == "auto") return Length();
  const bool percent = text.ends_with('%');
  // The flag counts as 1, so "50%" is parsed as "50" and then divided to a share of 0.5.
  const Result<float> number = Codec<float>::Parse(text.substr(0, text.size() - percent), origin);
  PITWALL_TRY(number);
  return percent ? Length::Share(*number / 100) : Length(*number);
}

Result<Edges> Codec<Edges>::Parse(std::string_view text, Object& origin) {
  if (Words(text).size() == 2) {
    const Result<Vec2> pair = Codec<Vec2>::Parse(text, origin);
    PITWALL_TRY(pair);
    // The text "4 8" has the vertical value first, while the edges store x first: left and right
    // get 8, top and bottom 4.
    return Edges{{pair->y, pair->x}, {pair->y, pair->x}};
  }
  const Result<Vec4> sides = Codec<Vec4>::Parse(text, origin);
  PITWALL_TRY(sides);
  return Edges{{sides->w, sides->x}, {sides->y, sides->z}};
}

}  // namespace pitwall
