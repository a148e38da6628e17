#pragma once

#include "engine/core/random.h"

namespace pitwall::Zephron {

/// The framework draws from a generator of its own: its first use may come at any moment, and must not change a race.
Random& FrameworkRandom();

}  // namespace pitwall::Zephron
