#pragma once

#include <cstdint>

#include "engine/core/json.h"
#include "engine/core/result.h"

namespace pitwall {

class Playtest;

/// A careless player: `steps` random clicks on what the screen offers (looks, in a headset), keys and pad buttons,
/// waits, pauses in the background, clock jumps and network cuts, the same ones for the same seed. After each step it
/// checks that frames still pass and that the screen has a way out: a usable control, one that comes in time, or Back.
/// When the game quits, it starts it again. Fails on frames that stop or a screen without a way out, and ends the
/// process on a step that does not end in time. Answers `restarts` and `scenes` (the steps begun in each scene).
Result<Json> PlayMonkey(Playtest& game, std::uint64_t seed, int steps);

}  // namespace pitwall
