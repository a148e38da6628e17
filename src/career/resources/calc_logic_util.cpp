/*
 * Turns the player's level, read afresh at each call, into the factor by which prices and salaries
 * grow.
 */
#include "career/resources/calc_logic_util.h"

#include <algorithm>
#include <cmath>

#include "career/groups/player_data.h"
#include "career/management_data.h"

namespace pitwall {

float CalcLogicUtil::GetCostMultiplier(bool isScarce) {
  constexpr int kPremiumLevel = 5;
  constexpr float kPremium = 1.35f;
  // Prices have saturated long before; further doubling would only reach infinity.
  constexpr int kLastDoublingLevel = 64;

  const std::int64_t level = ManagementData::Player().level;
  if (!isScarce) return static_cast<float>(level);
  // Levels below 1 count as 1. Level 4 gives 8, and level 5 gives 16 * 1.35 = 21.6.
  const float doubled = std::ldexp(1.0f, std::clamp<std::int64_t>(level, 1, kLastDoublingLevel) - 1);
  return level >= kPremiumLevel ? doubled * kPremium : doubled;
}

}  // namespace pitwall
