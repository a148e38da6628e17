/*
 * Turns a compound's reference values and the wear of its set into grip, wear rate and the two
 * reasons to change tyres. Wetness blends the dry and wet references, and wear then takes its
 * share of the grip.
 */
#include "race/sim/car/tire_class.h"

#include "engine/scene/describe.h"

namespace pitwall {

void TireClass::Describe(TypeInfo& type) {
  type.Field("name", &TireClass::name);
  type.Field("gripReference", &TireClass::gripReference);
  type.Field("gripWetReference", &TireClass::gripWetReference);
  type.Field("wearReference", &TireClass::wearReference);
  type.Field("wearWetReference", &TireClass::wearWetReference);
  type.Field("wetTires", &TireClass::wetTires);
}

float TireClass::GripAt(float wetness) const {
  constexpr float kDampTrack = 0.2f;
  constexpr float kScrubbedIn = 0.07f;
  constexpr float kFadingTread = 0.4f;
  constexpr float kCliffTread = 0.22f;
  constexpr float kSlightLoss = 0.01f;

  // Slicks keep their full dry grip up to a wetness of 0.2, while wet tyres are blended from 0 on.
  const float grip = wetness > kDampTrack || wetTires ? Lerp(gripReference, gripWetReference, wetness) : gripReference;
  const float tread = GetCurrentGrip();
  // A tread of 0.2 costs 0.1 of grip.
  if (tread <= kCliffTread) return grip - (0.3f - tread);
  return wear < kScrubbedIn || tread <= kFadingTread ? grip - kSlightLoss : grip;
}

float TireClass::WearRateAt(float wetness) const { return Lerp(wearReference, wearWetReference, wetness); }

bool TireClass::IsWorn() const {
  constexpr float kWornOut = 0.64f;
  return wear >= kWornOut;
}

bool TireClass::IsWrongFor(float wetness, bool raining) const {
  constexpr float kDryEnoughForSlicks = 0.3f;
  constexpr float kTooWetInRain = 0.19f;
  constexpr float kTooWetAfterRain = 0.7f;
  if (wetTires) return !raining && wetness <= kDryEnoughForSlicks;
  // Slicks are given up early while it rains, but afterwards only on a very wet track.
  return wetness >= (raining ? kTooWetInRain : kTooWetAfterRain);
}

}  // namespace pitwall
