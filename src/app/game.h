#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/engine.h"

namespace pitwall {

/// Starts the engine with all of the game's parts, connects the backend and loads the boot scene. A null clock is the
/// system's.
Result<std::unique_ptr<Engine>> StartGame(AppOptions options, std::uint64_t seed, std::unique_ptr<Clock> clock = {});

/// For a start that failed once the window was open: the engine on a data folder of its own, which it may throw
/// away, showing only why the game cannot start.
Result<std::unique_ptr<Engine>> StartCannotStart(const AppOptions& options, const std::filesystem::path& dataFolder,
                                                 std::string reason);

}  // namespace pitwall
