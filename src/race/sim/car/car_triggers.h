#pragma once

// Both components listen to the `TriggerVolume` of their own object.

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"

namespace pitwall {

class RacingAI;

/// The other cars in one part of a car's surroundings.
class AwarenessTrigger : public Component {
 public:
  std::vector<RacingAI*> cars;

  bool Sees(const RacingAI& car) const { return std::ranges::count(cars, &car) > 0; }
  Result<> Validate() const override;

 private:
  void OnCreate() override;
};

/// Tells its car of each other car that it touches.
class CarCollisionTrigger : public Component {
 public:
  Result<> Validate() const override;

 private:
  void OnCreate() override;
};

}  // namespace pitwall
