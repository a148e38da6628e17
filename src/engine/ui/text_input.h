#pragma once

#include <string>

#include "engine/ui/control.h"

namespace pitwall {

/// One line that the player types while it has the focus. Its own text or term is the placeholder.
class TextInput : public Control {
 public:
  TextInput() { rich = false; }

  static void Describe(TypeInfo& type);

  /// In characters.
  int maxLength = 128;
  bool masked = false;
  Color placeholderColor = kWhite.WithAlpha(0.4f);
  Event onChange;
  /// The return key.
  Event onSubmit;

  const std::string& Value() const { return _value; }
  /// Raises no event.
  void SetValue(std::string_view value);

  void OnPress(Vec2 point) override;
  bool OnMove(IVec2 direction) override;
  void Paint(Painter& painter) const override;

 private:
  void Update() override;
  const std::string& Caption() override;
  bool Overflows() const override { return !_value.empty(); }

  /// Replaces the characters from `begin` up to `end`, and leaves the caret behind what came in.
  void Replace(std::size_t begin, std::size_t end, std::string_view text);
  float OffsetOf(std::size_t character) const;
  /// How far a long text is moved to keep the caret in view.
  float Shift() const;

  std::string _value;
  std::string _bullets;
  /// In characters.
  std::size_t _caret = 0;
  double _nextErase = 0;
};

}  // namespace pitwall
