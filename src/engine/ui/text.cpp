/*
 * Shapes a caption and its icon, fits them into the widget's rectangle and paints them.
 * RefreshContent rebuilds the shaped block when the words or lettering change, the content sizes
 * are measured from it, and ArrangeContent picks the font size, lines and corners that Paint then
 * uses. Widths in the block are in multiples of the font size, so one block serves every size that
 * Fit tries.
 */
#include "engine/ui/text.h"

#include "engine/assets/localisation.h"
#include "engine/scene/describe.h"
#include "engine/ui/painter.h"

namespace pitwall {
namespace {

constexpr float kShrinkStep = 0.5f;
/// Units by which a text may stick out, so that rounding never shrinks or wraps one that was measured to fit.
constexpr float kSlack = 0.05f;

float Lead(Align align) { return align == Align::Center ? 0.5f : align == Align::End ? 1 : 0; }

float Widest(const std::vector<TextBlock::Line>& lines) {
  return lines.empty() ? 0 : std::ranges::max(lines, {}, &TextBlock::Line::width).width;
}

}  // namespace

void Text::Describe(TypeInfo& type) {
  Widget::Describe(type);
  // These members belong to the Lettering base, so the template arguments are spelled out to
  // register them as fields of Text.
  const auto lettering = [&]<class Value>(std::string name, Value Lettering::* member) {
    type.Field<Text, Value>(std::move(name), member);
  };
  lettering("size", &Lettering::size);
  lettering("weight", &Lettering::weight);
  lettering("upper", &Lettering::upper);
  lettering("tracking", &Lettering::tracking);
  lettering("lineHeight", &Lettering::lineHeight);
  lettering("rich", &Lettering::rich);
  lettering("wrap", &Lettering::wrap);
  lettering("minScale", &Lettering::minScale);
  lettering("textAlign", &Lettering::textAlign);
  lettering("icon", &Lettering::icon);
  lettering("iconSize", &Lettering::iconSize);
  lettering("iconGap", &Lettering::iconGap);
  lettering("iconSide", &Lettering::iconSide);

  type.Field("text", &Text::_text);
  type.Field("term", &Text::_term);
  type.Field("color", &Text::color);
  type.Field("iconColor", &Text::iconColor);
  type.Action("SetText", &Text::SetText);
  type.Action("SetTerm", &Text::SetTerm);
}

Result<> Text::Validate() const {
  if (size < 1) return Fail("size must be at least 1");
  // A known icon name shapes into a single glyph; more than one means that the name was not
  // recognised.
  if (Slot<Fonts>().Shape(Face::Icons, icon).size() > 1) return Fail("there is no icon \"{}\"", icon);
  return {};
}

void Text::SetText(std::string_view text) {
  _text = text;
  // A term takes precedence in GetText, so it has to go for the new text to show.
  _term.clear();
}

const std::string& Text::GetText() const {
  if (_term.empty()) return _text;
  const std::string* translation = Slot<Localisation>().Find(_term);
  return translation ? *translation : _term;
}

bool Text::RefreshContent() {
  const std::string& caption = Caption();
  // Colours are not part of the comparison, so changing one does not shape the text again.
  if (caption == _shapedCaption && _shapedAs == static_cast<Lettering&>(*this)) return false;

  // Has to come before `_shapedAs` is overwritten, or a new icon would go unnoticed.
  if (icon != _shapedAs.icon) {
    const std::vector<ShapedGlyph> glyphs = Slot<Fonts>().Shape(Face::Icons, icon);
    _iconGlyph = glyphs.empty() ? std::nullopt : std::optional(glyphs.front());
  }
  _shapedCaption = caption;
  _shapedAs = *this;
  std::vector<TextRun> runs = rich ? ParseRichText(caption) : std::vector<TextRun>{{caption}};
  if (upper) std::ranges::for_each(runs, [](TextRun& run) { run.text = ToUpper(run.text); });
  // Tracking is divided by the size to match the block's units.
  _block = TextBlock(runs, weight, tracking / size);
  return true;
}

Vec2 Text::IconRoom() const {
  if (!_iconGlyph) return Vec2(0);
  const float room = iconSize + (Shown().empty() ? 0 : iconGap);
  return iconSide == IconSide::Top ? Vec2(0, room) : Vec2(room, 0);
}

std::vector<TextBlock::Line> Text::LinesAt(float fontSize, float width) const {
  return _block.Break(wrap ? (width + kSlack) / fontSize : kUnlimited);
}

float Text::ContentWidth() const { return std::max(_block.Width() * size + IconRoom().x, _iconGlyph ? iconSize : 0); }

float Text::ContentHeight(float width) const {
  // An empty text keeps its line, so that nothing jumps when it is filled in.
  const std::size_t lines = std::max<std::size_t>(LinesAt(size, width - IconRoom().x).size(), !_iconGlyph);
  return std::max(static_cast<float>(lines) * size * lineHeight + IconRoom().y, _iconGlyph ? iconSize : 0);
}

// Tries smaller sizes until the lines fit. With a size of 14 and a `minScale` of 0.7 the limit is
// 9.8, so the last try is at 10; after that the text is cut at that size.
void Text::Fit(Vec2 room) {
  const auto linesThatFit = [&] { return std::max(1, Saturate((room.y + kSlack) / (_fittedSize * lineHeight))); };
  for (_fittedSize = size;; _fittedSize -= kShrinkStep) {
    _lines = LinesAt(_fittedSize, room.x);
    _cutShort = !Overflows() && (Widest(_lines) * _fittedSize > room.x + kSlack || std::ssize(_lines) > linesThatFit());
    if (!_cutShort) return;
    if (_fittedSize - kShrinkStep < std::max(size * minScale, 1.0f)) break;
  }

  _ellipsis = Slot<Fonts>().Shape(weight, "…");
  const float width = room.x / _fittedSize;
  const auto tooWide = std::ranges::find_if(_lines, [&](const auto& line) { return line.width > width; });
  // Keeps the lines up to and including the first that is too wide, and no more than fit the
  // height. At least one remains, so `back()` is valid.
  _lines.resize(std::min<std::ptrdiff_t>({std::ssize(_lines), tooWide - _lines.begin() + 1, linesThatFit()}));
  // The cut leaves room for the ellipsis, whose advance is then added back so that alignment
  // counts it.
  _lines.back() = _block.Cut(_lines.back(), width - _ellipsis.front().advance);
  _lines.back().width += _ellipsis.front().advance;
}

Rect Text::ArrangeContent(const Rect& inside) {
  const Vec2 iconRoom = IconRoom();
  Fit(glm::max(inside.Size() - iconRoom, 0.0f));

  const Vec2 text = Vec2(Widest(_lines), static_cast<float>(_lines.size()) * lineHeight) * _fittedSize;
  // An icon without text is centred, whatever the alignment.
  const float lead = Shown().empty() ? 0.5f : Lead(textAlign);
  _textArea = Rect::At(inside.min + (inside.Size() - text - iconRoom) * Vec2(lead, 0.5f), text);
  _iconCorner = {_textArea.min.x, inside.Centre().y - iconSize / 2};
  if (iconSide == IconSide::Right) {
    // Behind a text that starts at the left, the icon keeps to the far edge.
    _iconCorner.x = lead == 0 ? inside.max.x - iconSize : _textArea.max.x + iconRoom.x - iconSize;
    return inside;
  }
  if (iconSide == IconSide::Top) _iconCorner = {inside.min.x + (inside.Size().x - iconSize) * lead, _textArea.min.y};
  // An icon at the left or top pushes the text over by its room; one at the right has returned by
  // now.
  _textArea = Rect::At(_textArea.min + iconRoom, text);
  return inside;
}

Rect Text::LetterBounds() const {
  // Takes off the space above and below the capitals, which sit in the middle of a line.
  const Vec2 leading{0, (lineHeight - Fonts::kCapHeight) / 2 * _fittedSize};
  return {Placed().ToCanvas(_textArea.min + leading), Placed().ToCanvas(_textArea.max - leading)};
}

void Text::Paint(Painter& painter) const {
  Widget::Paint(painter);
  PaintCaption(painter, color);
}

void Text::PaintCaption(Painter& painter, Color letters, float shift) const {
  if (_iconGlyph) {
    painter.DrawGlyph(Face::Icons, _iconGlyph->id, _iconCorner + Vec2(0, iconSize), iconSize,
                      iconColor.value_or(color));
  }
  // The baseline lies half a capital's height below the middle of the line, which centres the
  // capitals in it.
  Vec2 pen{0, _textArea.min.y + (lineHeight + Fonts::kCapHeight) / 2 * _fittedSize};
  for (const TextBlock::Line& line : _lines) {
    // Each line is aligned within the widest one, as ArrangeContent has already aligned the whole
    // area.
    pen.x = _textArea.min.x + shift + (_textArea.Size().x - line.width * _fittedSize) * Lead(textAlign);
    for (const TextBlock::Glyph& glyph : std::span(_block.Glyphs()).subspan(line.begin, line.end - line.begin)) {
      painter.DrawGlyph(glyph.face, glyph.id, pen + glyph.offset * _fittedSize, _fittedSize,
                        glyph.color.value_or(letters));
      pen.x += glyph.advance * _fittedSize;
    }
    // The pen now stands behind the last glyph, where the ellipsis belongs.
    if (_cutShort && &line == &_lines.back())
      painter.DrawGlyph(weight, _ellipsis.front().id, pen, _fittedSize, letters);
    pen.y += lineHeight * _fittedSize;
  }
}

}  // namespace pitwall
