/*
 * Turns tagged text into runs of one look, shapes the runs into glyphs, and measures and wraps
 * those glyphs. `ParseRichText` makes the runs that the `TextBlock` constructor takes, and from
 * then on a line is a pair of glyph indices with a width in ems. Clusters are byte offsets into
 * `_plain`, which ties a character of the text to its place among the glyphs.
 */
#include "engine/ui/text_block.h"

#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "engine/scene/theme.h"

namespace pitwall {
namespace {

/// A word joiner behind the bracket keeps it from opening a tag.
constexpr std::string_view kEscapedBracket = "<\u2060";

/// The tags that are open at some point of a text.
struct OpenTags {
  /// Says whether `tag` is one.
  bool Read(std::string_view tag) {
    const std::string name = ToLower(tag);
    if (name == "b") return ++bold, true;
    // A closing tag too many is swallowed, but must not take the depth below zero, or the next
    // opening tag would not show.
    if (name == "/b") return bold = std::max(0, bold - 1), true;
    if (name == "/color") {
      if (!colors.empty()) colors.pop_back();
      return true;
    }
    constexpr std::string_view kColor = "color=";
    if (!name.starts_with(kColor)) return false;
    const Result<Color> color = Slot<Theme>().ParseColor(ReplaceAll(name.substr(kColor.size()), "\"", ""));
    if (color) colors.push_back(*color);
    // A colour that does not parse opens nothing, and the whole tag stays as text.
    return !!color;
  }

  TextRun NewRun() const { return {"", bold > 0, colors.empty() ? std::nullopt : std::optional(colors.back())}; }

  int bold = 0;
  std::vector<Color> colors;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<TextRun> runs(1);
  OpenTags tags;
  for (std::size_t open; (open = text.find('<')) != text.npos;) {
    runs.back().text += text.substr(0, open);
    text.remove_prefix(open);
    const std::size_t close = text.find('>');
    if (close != text.npos && tags.Read(text.substr(1, close - 1))) {
      runs.push_back(tags.NewRun());
      text.remove_prefix(close + 1);
    } else {
      // Only the bracket goes out as text and the search resumes right behind it, so a real tag
      // later in the same stretch is still found. Behind an escaped bracket the joiner is dropped
      // as well.
      runs.back().text += '<';
      text.remove_prefix(text.starts_with(kEscapedBracket) ? kEscapedBracket.size() : 1);
    }
  }
  runs.back().text += text;
  return runs;
}

std::string EscapeRichText(std::string_view text) { return ReplaceAll(text, "<", kEscapedBracket); }

TextBlock::TextBlock(const std::vector<TextRun>& runs, Face face, float tracking) {
  for (const TextRun& run : runs) {
    const Face runFace = run.bold ? Face::Bold : face;
    for (ShapedGlyph glyph : Slot<Fonts>().Shape(runFace, run.text)) {
      // Read before the shift below, while `cluster` still counts from the start of this run.
      const char lead = run.text[glyph.cluster];
      glyph.cluster += _plain.size();
      glyph.advance += tracking;
      _glyphs.push_back({glyph, runFace, lead, run.color});
    }
    _plain += run.text;
  }
  for (const Line& line : Break(std::numeric_limits<float>::infinity())) _width = std::max(_width, line.width);
}

// With advances of 1 and a width of 4, "ab cd" overflows at the d: glyphs 0 to 2 go out as a line
// without the space, and 3 to 5 become the next. A word that is too wide by itself runs over,
// because `broken` is empty then.
std::vector<TextBlock::Line> TextBlock::Break(float width) const {
  std::vector<Line> lines;
  Line line;
  // The line as it would be if it ended at the last chance to break, and where the next would then begin.
  std::optional<Line> broken;
  Line rest;
  for (std::size_t i = 0; i < _glyphs.size(); ++i) {
    const Glyph& glyph = _glyphs[i];
    if (glyph.lead == '\n') {
      lines.push_back(std::exchange(line, {i + 1, i + 1}));
      // A chance to break from before the line feed would otherwise put old glyphs out a second
      // time.
      broken.reset();
      continue;
    }
    if (glyph.lead != ' ' && broken && line.width + glyph.advance > width) {
      lines.push_back(*std::exchange(broken, std::nullopt));
      line = rest;
    }
    const Line before = line;
    line = {line.begin, i + 1, line.width + glyph.advance};
    rest = {rest.begin, i + 1, rest.width + glyph.advance};
    if (glyph.lead == ' ' || glyph.lead == '-') {
      broken = glyph.lead == ' ' ? before : line;
      rest = {i + 1, i + 1};
    }
  }
  if (!_glyphs.empty()) lines.push_back(line);
  return lines;
}

TextBlock::Line TextBlock::Cut(Line line, float width) const {
  while (line.end > line.begin && line.width > width) line.width -= _glyphs[--line.end].advance;
  return line;
}

float TextBlock::WidthBefore(std::size_t byte) const {
  float width = 0;
  for (const Glyph& glyph : _glyphs) width += glyph.cluster < byte ? glyph.advance : 0;
  return width;
}

}  // namespace pitwall
