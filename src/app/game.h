#pragma once

#include <cstdint>
#include <memory>

#include "app/options.h"
#include "engine/engine.h"

namespace pitwall {

/// Starts the engine with all of the game's parts, connects the backend and loads the boot scene. A null clock is the
/// system's.
Result<std::unique_ptr<Engine>> StartGame(AppOptions options, std::uint64_t seed, std::unique_ptr<Clock> clock = {});

}  // namespace pitwall
