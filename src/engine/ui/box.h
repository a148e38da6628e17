#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/result.h"

namespace pitwall {

class Object;
template <class T>
struct Codec;

/// "120" units, "50%" of the parent's inside, or "auto" for the size of the content.
struct Length {
  enum class Unit { Auto, Units, Share };

  Length() = default;
  Length(float units) : unit(Unit::Units), value(units) {}
  static Length Share(float share);

  /// Nothing for auto, and for a share of what is not known yet.
  std::optional<float> Resolve(std::optional<float> whole) const;
  bool operator==(const Length&) const = default;

  Unit unit = Unit::Auto;
  float value = 0;
};

/// "all", "vertical horizontal", or "top right bottom left".
struct Edges {
  Vec2 before{0};  ///< Left and top.
  Vec2 after{0};

  Vec2 Sum() const { return before + after; }
  Rect Inside(const Rect& rect) const { return {rect.min + before, glm::max(rect.min + before, rect.max - after)}; }
  bool operator==(const Edges&) const = default;
};

/// How children are placed: on top of each other, in a line, or in rows of `columns` equal cells.
enum class Direction { Stack, Row, Column, Grid };
enum class Align { Stretch, Start, Center, End };
enum class Justify { Start, Center, End, Between };
/// Anything but `None` takes a widget out of the flow and pins it to its parent's edges, at its margin's distance.
enum class Anchor { None, Fill, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// All that decides the size and place of a widget and its children.
struct Box {
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  Length width;
  Length height;
  float minWidth = 0;
  float minHeight = 0;
  float maxWidth = kUnlimited;
  float maxHeight = kUnlimited;
  /// Width over height, which gives an auto height; 0 for none.
  float aspect = 0;
  /// Its part of the space that the other children of a row or column leave; 0 keeps its own size.
  float grow = 0;
  Anchor anchor = Anchor::None;
  std::optional<Align> alignSelf;
  Edges margin;

  Edges padding;
  Direction direction = Direction::Stack;
  float gap = 0;
  int columns = 1;
  /// Across the direction.
  Align align = Align::Stretch;
  /// Along the direction.
  Justify justify = Justify::Start;

  bool operator==(const Box&) const = default;
};

/// How a widget's own rectangle is painted.
struct Surface {
  Color fill = kClear;
  /// The other end of a gradient, which runs downward unless it is `sideways`.
  std::optional<Color> fillTo;
  bool sideways = false;
  Color border = kClear;
  float borderWidth = 1;
  float radius = 0;
  /// How far the shadow spreads.
  float shadow = 0;
  Color shadowColor = kBlack.WithAlpha(0.25f);
};

template <>
struct Codec<Length> {
  static Result<Length> Parse(std::string_view text, Object& origin);
};

template <>
struct Codec<Edges> {
  static Result<Edges> Parse(std::string_view text, Object& origin);
};

}  // namespace pitwall
