#pragma once

#include <string>

namespace pitwall {

class Object;
class PerformanceResource;

/// What a card of an offer or of the reward picker grants: cash, tokens or a car value's rise.
struct Reward {
  int cash = 0;
  int tokens = 0;
  /// Null when the card raises no car value.
  PerformanceResource* part = nullptr;
  float partValue = 0;

  /// Pays it out with its sound, marks the rise of the car value for display, and asks the hub to save.
  void Grant() const;

  /// "+ 1.24".
  static std::string FormatUpgrade(float value);
};

/// Shows the child of that index alone, and returns it; null when there is none.
Object* ShowOnlyChild(Object& container, int index);

}  // namespace pitwall
