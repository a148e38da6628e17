#pragma once

#include "bake/bundle.h"

namespace pitwall::bake {

/// "sounds/<name>.wav": the interface, the start signal and the radio.
Files EffectSounds();

/// "sounds/engine.wav" and "sounds/engine-pack.wav", which loop.
Files EngineSounds();

/// "music/title.wav", which ends, and "music/management.wav", which loops.
Files Music();

}  // namespace pitwall::bake
