#pragma once

#include <string>
#include <string_view>

#include "framework/bindings/binding_util.h"

namespace pitwall {
class Image;
class Scrollbar;
}  // namespace pitwall

namespace pitwall::Zephron {

/// Eases the fill of the image on its object toward the bound number.
class ImageFillBindReceiver : public Component, public IBindingReceiver {
 public:
  static void Describe(TypeInfo& type);

  float targetVal = 0;
  /// The share of the gap that is closed in a second.
  float speed = 3;

  float CurrentVal() const;
  void SetCurrentVal(float fill);

  void UpdateIntBindValue(int val) override { targetVal = static_cast<float>(val); }
  void UpdateFloatBindValue(float val) override { targetVal = val; }
  void UpdateStringBindValue(std::string_view) override {}

 private:
  void OnCreate() override;
  void Update() override;

  Ref<Image> _im;
};

/// Sets the value, or the size of the handle, of the scrollbar on its object.
class ScrollbarBindReceiver : public Component, public IBindingReceiver {
 public:
  static void Describe(TypeInfo& type);

  bool applyValueToSize = false;

  void UpdateIntBindValue(int val) override { UpdateFloatBindValue(static_cast<float>(val)); }
  void UpdateFloatBindValue(float val) override;
  void UpdateStringBindValue(std::string_view) override {}

 private:
  void OnCreate() override;

  Ref<Scrollbar> _sb;
};

/// Keeps the last value for others to read. A number fills all three fields, a text only its own.
class ValueReceiver : public Component, public IBindingReceiver {
 public:
  static void Describe(TypeInfo& type);

  float floatVal = 0;
  int intValue = 0;
  std::string stringValue;

  void UpdateIntBindValue(int val) override;
  void UpdateFloatBindValue(float val) override;
  void UpdateStringBindValue(std::string_view val) override { stringValue = val; }
};

}  // namespace pitwall::Zephron
