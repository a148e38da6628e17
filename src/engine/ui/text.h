#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/text_block.h"
#include "engine/ui/widget.h"

namespace pitwall {

enum class IconSide { Left, Right, Top };

/// All that decides the shape and size of a caption, apart from its words.
struct Lettering {
  float size = 14;
  Face weight = Face::Regular;
  bool upper = false;
  float tracking = 0;
  float lineHeight = 1.25f;
  /// Off for what a player has typed.
  bool rich = true;
  bool wrap = false;
  /// How far it may shrink to fit. What still does not fit ends in an ellipsis.
  float minScale = 0.7f;
  Align textAlign = Align::Start;

  /// The name of a Material icon.
  std::string icon;
  float iconSize = 20;
  float iconGap = 8;
  IconSide iconSide = IconSide::Left;

  bool operator==(const Lettering&) const = default;
};

/// A text, an icon, or both, in the middle of the widget's height.
class Text : public Widget, public Lettering {
 public:
  static void Describe(TypeInfo& type);

  Color color;
  /// The text's when unset.
  std::optional<Color> iconColor;

  void SetText(std::string_view text);
  /// Shows the translation of `term`.
  void SetTerm(std::string_view term) { _term = term; }
  const std::string& GetText() const;
  void SetColor(Color newColor) override { color = newColor; }

  // As of the last layout

  /// What the player reads: without tags, and in capitals if it is `upper`.
  const std::string& Shown() const { return _block.Plain(); }
  bool IsCutShort() const { return _cutShort; }
  /// Around the letters, in the units of the canvas.
  Rect LetterBounds() const;
  void Paint(Painter& painter) const override;
  bool HasLooks() const override { return Widget::HasLooks() || !Shown().empty() || !icon.empty(); }

  Result<> Validate() const override;

 protected:
  /// The words to show.
  virtual const std::string& Caption() { return GetText(); }
  const TextBlock& Block() const { return _block; }
  void PaintCaption(Painter& painter, Color letters, float shift = 0) const;

  bool RefreshContent() override;
  float ContentWidth() const override;
  float ContentHeight(float width) const override;
  Rect ArrangeContent(const Rect& inside) override;
  bool Shrinks(int axis) const override { return axis == 0 && (icon.empty() || !Shown().empty()); }
  /// Whether a caption that is too long runs on instead of being fitted.
  virtual bool Overflows() const { return false; }

 private:
  /// What the icon takes beside or above the text.
  Vec2 IconRoom() const;
  std::vector<TextBlock::Line> LinesAt(float fontSize, float width) const;
  void Fit(Vec2 room);

  std::string _text;
  std::string _term;

  std::string _shapedCaption;
  Lettering _shapedAs;
  TextBlock _block;
  std::optional<ShapedGlyph> _iconGlyph;

  std::vector<TextBlock::Line> _lines;
  float _fittedSize = 0;
  bool _cutShort = false;
  std::vector<ShapedGlyph> _ellipsis;
  Rect _textArea;
  Vec2 _iconCorner{0};
};

}  // namespace pitwall
