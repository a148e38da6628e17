#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/fonts.h"

namespace pitwall {

/// A stretch of text in one look.
struct TextRun {
  std::string text;
  bool bold = false;
  std::optional<Color> color;
};

/// Reads <b> and <color=#RRGGBB> (or a colour of the theme), in any letter case. Anything else stays text.
std::vector<TextRun> ParseRichText(std::string_view text);

/// Makes a text, such as a name that a player typed, show as it is inside rich text.
std::string EscapeRichText(std::string_view text);

/// A shaped text that can be broken into lines. It measures in ems, so it serves every size.
class TextBlock {
 public:
  struct Glyph : ShapedGlyph {
    Face face;
    /// The first byte that it stands for.
    char lead;
    std::optional<Color> color;
  };
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
  };

  TextBlock() = default;
  TextBlock(const std::vector<TextRun>& runs, Face face, float tracking);

  /// As the reader sees it, without tags.
  const std::string& Plain() const { return _plain; }
  const std::vector<Glyph>& Glyphs() const { return _glyphs; }
  /// Of the longest line, without wrapping.
  float Width() const { return _width; }

  /// Breaks at line feeds, and after spaces and hyphens where the width demands. A word is never split.
  std::vector<Line> Break(float width) const;
  /// The longest beginning of `line` that fits.
  Line Cut(Line line, float width) const;
  /// From the start of the text to the character at that byte.
  float WidthBefore(std::size_t byte) const;

 private:
  std::string _plain;
  std::vector<Glyph> _glyphs;
  float _width = 0;
};

}  // namespace pitwall
