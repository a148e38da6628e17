#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "race/sim/car/tire_class.h"

namespace pitwall {

class RacingTeam;

/// The driver of a race car: skills, from 0 to 100, and the orders that the pit wall has given.
class DriverAI : public Component {
 public:
  enum class Strategy { Ease, Normal, Risky };

  static void Describe(TypeInfo& type);

  std::string driverName;
  std::string driverNameShort;
  std::int64_t driverIcon = 0;

  float skillOvertaking = 0;
  float skillReliability = 0;
  float skillSmoothness = 0;
  float skillSpeed = 0;
  float skillStart = 0;

  /// The pace: `Ease` saves the tyres, `Risky` pushes.
  Strategy tireStrategy = Strategy::Normal;
  Strategy attackingStrategy = Strategy::Normal;
  /// `Risky` blocks.
  Strategy defensiveStrategy = Strategy::Normal;
  Strategy teamMateStrategy = Strategy::Normal;
  /// A stop has been ordered, or forced by damage.
  bool pitNow = false;
  int pitTires = kSoftTires;

  /// Without one, the car counts as an AI car.
  RacingTeam* team = nullptr;

  float CalcMistakeChance() const { return 1 - 0.01f * skillReliability; }
  float CalcGripModifier() const { return 0.95f + 0.001f * skillSpeed; }
  float CalcBreakingPointOvertakeModifier() const { return 1 - 0.001f * skillOvertaking; }
  float CalcTireWearModifier() const { return 2 - (0.95f + 0.001f * skillSmoothness); }
  float CalcStartWheelSpinModifier() const { return 0.01f * skillStart; }
  float CalcSlipstreamModifier() const { return 0.95f + 0.001f * skillOvertaking; }
  float CalcOvertakeBlockerChance() const { return 0.0025f * skillOvertaking; }

  /// What the pace does to a value: one of the two factors, or 1 for `Normal`.
  float ByPace(float ease, float risky) const {
    return tireStrategy == Strategy::Ease ? ease : tireStrategy == Strategy::Risky ? risky : 1;
  }
};

}  // namespace pitwall
