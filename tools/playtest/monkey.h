#pragma once

#include <cstdint>

#include "engine/core/json.h"
#include "engine/core/result.h"

namespace pitwall {

class Playtest;

/// A careless player: `steps` random clicks on what the screen offers, keys and pad buttons, pauses in the
/// background, clock jumps and network cuts, the same ones for the same seed. After each step it checks that the
/// screen still has a way out: a usable control, or one that comes in time, or Back. Stops early when the game quits
/// (a click on Quit is allowed), and fails on a step that does not end in time or a screen without a way out.
/// Answers `steps` (those done), `quit`, and `scenes` (the steps spent in each scene).
Result<Json> PlayMonkey(Playtest& game, std::uint64_t seed, int steps);

}  // namespace pitwall
