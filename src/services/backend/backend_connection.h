#pragma once

// Decides where the backend is. The rest of the game cannot tell.

#include <filesystem>
#include <memory>
#include <string_view>

#include "backend/service.h"
#include "engine/core/result.h"
#include "engine/net/web.h"

namespace pitwall {

/// The address under which the game and its content know their own server, wherever that is.
inline constexpr std::string_view kBackendOrigin = "https://pitwall.invalid";

/// A backend that lives in `dataFolder`, runs on the game's clock and serves the installed content.
backend::Config EmbeddedBackendConfig(const std::filesystem::path& dataFolder);

/// Runs the backend inside the game.
Result<> ConnectToEmbeddedBackend(backend::Config config);
Web::Handler EmbeddedHandler(std::shared_ptr<backend::Service> service);

/// Uses a `pitwall-server`. Plain HTTP is refused unless the server is on this machine. With `trusted`, a PEM file of
/// certificates, the server is verified against those rather than the system's.
Result<> ConnectToServer(std::string_view url, const std::filesystem::path& trusted = {});

}  // namespace pitwall
