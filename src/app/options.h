#pragma once

#include <filesystem>
#include <string>

#include "engine/core/math.h"
#include "framework/boot/launch.h"

namespace CLI {
class App;
}

namespace pitwall {

/// How the game is to be started.
struct AppOptions {
  Zephron::LaunchOptions launch;
  std::filesystem::path dataFolder;
  /// Empty for the embedded backend.
  std::string server;
  /// A PEM file of certificates that the server is verified against, in place of the system's.
  std::filesystem::path trustedCertificates;
  IVec2 size{1280, 720};
  std::string language = "en";
};

/// Teaches a command line the options that every program that runs the game has.
void AddAppOptions(CLI::App& commandLine, AppOptions& options);

}  // namespace pitwall
