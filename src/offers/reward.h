#pragma once

#include <string>

#include "career/groups/currencies_data.h"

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

  /// Pays it out, marks the rise of the car value for display, and asks the hub to save.
  void Grant() const;
  /// The sound of what it pays.
  void PlaySound() const;
  /// The same, for the wallet to deliver with a purchase from the store.
  void AddTo(CurrenciesData::Goods& goods) const;

  /// "+ 1.24".
  static std::string FormatUpgrade(float value);
};

/// Shows the child of that index alone, and returns it; null when there is none.
Object* ShowOnlyChild(Object& container, int index);

}  // namespace pitwall
