#pragma once

#include <string>

namespace pitwall {

class TypeInfo;

// Indices into a car's `tireOptions`.
inline constexpr int kSoftTires = 0;
inline constexpr int kHardTires = 1;
inline constexpr int kWetTires = 2;
inline constexpr int kCompoundCount = 3;

/// A compound, and the wear of the set that was fitted last. Wetness runs from 0, dry, to 1, soaked.
struct TireClass {
  static void Describe(TypeInfo& type);

  std::string name;
  float gripReference = 1;
  float gripWetReference = 1;
  float wearReference = 0;
  float wearWetReference = 0;
  bool wetTires = false;
  /// From 0, new, to 1.
  float wear = 0;

  void Reset() { wear = 0; }
  /// The tread that is left.
  float GetCurrentGrip() const { return 1 - wear; }

  float GripAt(float wetness) const;
  float WearRateAt(float wetness) const;
  bool IsWorn() const;
  bool IsWrongFor(float wetness, bool raining) const;
};

}  // namespace pitwall
