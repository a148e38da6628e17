#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "backend/protocol.h"
#include "backend/service.h"
#include "engine/core/temp_folder.h"

namespace pitwall::backend {

/// The backend on a folder of its own, with the content's global entities and web files, and one player logged in.
/// A fault of the server itself, as opposed to a refusal, ends the program.
class FuzzedBackend {
 public:
  FuzzedBackend() {
    auto opened = Service::Open({.dataFolder = _folder.Path() / "data",
                                 .contentFolder = PITWALL_CONTENT_DIR "/backend",
                                 .cheapPasswordHashes = true,
                                 .now = [] { return Timestamp(std::chrono::hours(1000)); },
                                 .log = [](std::string_view) { std::abort(); }});
    if (!std::holds_alternative<std::unique_ptr<Service>>(opened)) std::abort();
    service = std::get<std::unique_ptr<Service>>(std::move(opened));
    LogIn();
  }

  /// Again after the player may have been deleted.
  void LogIn() {
    constexpr std::string_view kPlayer =
        R"({"type": "anonymous", "id": "fuzzed-player-0123456789abcdef0123", "secret": "s", "forceCreate": true})";
    const Response login = service->Handle({true, "/api/login", "", kPlayer});
    if (login.status != 200) std::abort();
    authorization = "Bearer " + nlohmann::json::parse(login.body)["data"]["token"].get<std::string>();
  }

 private:
  TempFolder _folder;

 public:
  std::unique_ptr<Service> service;
  /// The player's "Authorization" header.
  std::string authorization;
};

}  // namespace pitwall::backend
