#pragma once

// A binding carries a value to an object without knowing what that object is.

#include <string_view>

#include "engine/scene/component.h"

namespace pitwall::Zephron {

/// A component that takes bound values. Its `Describe` calls `DescribeReceiver`.
class IBindingReceiver {
 public:
  virtual ~IBindingReceiver() = default;
  virtual void UpdateIntBindValue(int val) = 0;
  virtual void UpdateFloatBindValue(float val) = 0;
  virtual void UpdateStringBindValue(std::string_view val) = 0;
};

/// A text widget shows the value; any other object's receivers get it. A null object is ignored.
class BindingUtil {
 public:
  static void UpdateBindValue(float val, Object* bindWith);
  static void UpdateBindValue(int val, Object* bindWith);
  static void UpdateBindValue(std::string_view val, Object* bindWith);
};

/// The base of a component that pushes values in every frame.
class BindSourceBase : public Component, protected BindingUtil {
 protected:
  virtual void UpdateBindValues() {}

 private:
  void Update() override { UpdateBindValues(); }
};

}  // namespace pitwall::Zephron
