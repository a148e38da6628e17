/*
 * Edits one line of UTF-8 text by keyboard and pointer, and paints it with a blinking caret.
 * Changes to the value go through `Replace`, which filters, limits and places the caret. The caret
 * counts characters; `OffsetOf` turns that into a distance, on which `Shift`, `OnPress` and
 * `Paint` build. How far the text is scrolled is not stored, but follows from the caret.
 */
#include "engine/ui/text_input.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/painter.h"

namespace pitwall {
namespace {

constexpr double kFirstEraseRepeat = 0.4;
constexpr double kEraseRepeat = 0.04;
constexpr float kCaretWidth = 2;

std::string WithoutControlCharacters(std::string_view text) {
  std::string kept;
  for (std::size_t offset = 0; offset < text.size();) {
    if (const char32_t character = DecodeUtf8(text, offset); character >= U' ' && character != 0x7F) {
      AppendUtf8(kept, character);
    }
  }
  return kept;
}

}  // namespace

void TextInput::Describe(TypeInfo& type) {
  Control::Describe(type);
  type.Field("maxLength", &TextInput::maxLength);
  type.Field("masked", &TextInput::masked);
  type.Field("placeholderColor", &TextInput::placeholderColor);
  type.Field("onChange", &TextInput::onChange);
  type.Field("onSubmit", &TextInput::onSubmit);
}

void TextInput::SetValue(std::string_view value) { Replace(0, CountCharacters(_value), value); }

void TextInput::Replace(std::size_t begin, std::size_t end, std::string_view text) {
  const std::string head(FirstCharacters(_value, begin));
  const std::string tail = _value.substr(FirstCharacters(_value, end).size());
  const auto kept = static_cast<int>(CountCharacters(head) + CountCharacters(tail));
  // What is already there has priority: with `maxLength` 5, "abcd" and the caret at 2, typing
  // "xyz" finds room for one and gives "abxcd" with the caret at 3.
  const std::string inserted(FirstCharacters(WithoutControlCharacters(text), std::max(0, maxLength - kept)));
  _caret = CountCharacters(head + inserted);
  _value = head + inserted + tail;
}

void TextInput::Update() {
  if (!HasFocus() || !interactable) return;
  const Input& input = Slot<Input>();
  const std::string before = _value;

  if (!input.TypedText().empty()) Replace(_caret, _caret, input.TypedText());
  const Switch& backspace = input[Key::Backspace];
  if (backspace.pressed || (backspace.held && Time::RealNow() >= _nextErase)) {
    _nextErase = Time::RealNow() + (backspace.pressed ? kFirstEraseRepeat : kEraseRepeat);
    if (_caret > 0) Replace(_caret - 1, _caret, "");
  }
  if (input[Key::Delete].pressed) Replace(_caret, _caret + 1, "");
  if (input[Key::Home].pressed) _caret = 0;
  if (input[Key::End].pressed) _caret = CountCharacters(_value);

  if (_value != before) onChange.Invoke();
  if (input[Key::Return].pressed) onSubmit.Invoke();
}

void TextInput::OnPress(Vec2 point) {
  // `Shift` depends on the caret, so this has to be worked out before the loop resets it.
  const float wanted = point.x - Placed().ToCanvas(Inside().min).x - Shift();
  const std::size_t length = CountCharacters(_value);
  // The caret passes each character whose middle lies left of the point: with characters 10 wide
  // and `wanted` at 16, it passes 5 and 15 and stops at 2.
  for (_caret = 0; _caret < length && (OffsetOf(_caret) + OffsetOf(_caret + 1)) / 2 < wanted;) ++_caret;
}

bool TextInput::OnMove(IVec2 direction) {
  const bool byKeyboard = Slot<Input>()[Key::Left].held || Slot<Input>()[Key::Right].held;
  // The check at both ends also keeps the unsigned caret from wrapping below zero.
  if (direction.x == 0 || !byKeyboard || _caret == (direction.x < 0 ? 0 : CountCharacters(_value))) return false;
  _caret += direction.x;
  return true;
}

const std::string& TextInput::Caption() {
  if (_value.empty()) return GetText();
  if (!masked) return _value;
  _bullets.clear();
  // One bullet for each character keeps the caret's count valid. They live in a member because a
  // reference is returned.
  for (std::size_t i = CountCharacters(_value); i > 0; --i) _bullets += "•";
  return _bullets;
}

float TextInput::OffsetOf(std::size_t character) const {
  return Block().WidthBefore(FirstCharacters(Shown(), character).size()) * size;
}

// With 100 units inside and the caret at 130, the text moves by -32, so the caret lands at 98 and
// its width of 2 just fits.
float TextInput::Shift() const { return std::min(0.0f, Inside().Size().x - kCaretWidth - OffsetOf(_caret)); }

void TextInput::Paint(Painter& painter) const {
  Surface surface = *this;
  if (HasFocus()) surface.border = color.WithAlpha(0.6f);
  painter.DrawSurface(Whole(), surface);

  const Rect inside = Inside();
  Placement clipped = Placed();
  clipped.clip =
      clipped.clip.Intersection({clipped.ToCanvas({inside.min.x, 0}), clipped.ToCanvas({inside.max.x, Size().y})});
  // Comes after the surface is drawn, so the padding cuts off the text and the caret but not the
  // border.
  painter.Place(clipped);
  PaintCaption(painter, _value.empty() ? placeholderColor : color, Shift());
  if (HasFocus() && std::fmod(Time::RealNow(), 1.0) < 0.6) {
    const Vec2 caret{kCaretWidth, size * lineHeight};
    painter.DrawBox(Rect::At({inside.min.x + Shift() + OffsetOf(_caret), inside.Centre().y - caret.y / 2}, caret), 0,
                    {color});
  }
}

}  // namespace pitwall
