#pragma once

namespace pitwall {

/// The formulas that the whole economy shares.
struct CalcLogicUtil {
  /// What a rating gains from `growth`: less the nearer it is to 100, and never enough to pass it.
  static constexpr float CalcNormalizedResourceGrowth(float current, float growth) {
    const float gain = (100 - current) / 100 * growth;
    return gain + current > 100 ? 100 - current : gain;
  }

  /// Plain prices grow with the player's level; scarce ones double with each level.
  static float GetCostMultiplier(bool isScarce);

  /// Raises `orig` by the share `weight` when `modifier` is at the top of its range.
  static constexpr float IncreaseScaledModifier(float orig, float modifier, float modifierRange, float weight) {
    return modifier / modifierRange * orig * weight + orig;
  }

  /// `pct` is a fraction.
  static constexpr float IncreasePercentage(float orig, float pct) { return orig * pct + orig; }
};

}  // namespace pitwall
