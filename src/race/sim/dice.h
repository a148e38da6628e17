#pragma once

#include "engine/core/random.h"

namespace pitwall {

/// True in `percent` of a hundred draws from the game's generator.
inline bool RollPercent(float percent) { return Random::Game().Range(0, 100) < percent; }

}  // namespace pitwall
