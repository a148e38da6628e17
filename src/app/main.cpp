/*
 * Reads the command line, opens the window, starts the engine and runs the frame loop in it. The
 * window comes first, so that a failed start can still be explained there by a second engine. The
 * first error travels up to the entry point, which logs it and sets the exit code.
 */
#include <CLI/CLI.hpp>

#include <random>

#include "app/game.h"
#include "app/main_loop.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/temp_folder.h"
#include "engine/device/window.h"
#include "engine/net/url_opener.h"
#include "engine/storage/data_folder.h"

namespace pitwall {
namespace {

/// In the window, which a player who started the game from a desktop sees, rather than only in the log.
void TellWhyItCannotStart(const AppOptions& options, Window& window, const std::string& reason) {
  // Declared before the engine and so destroyed after it, as the engine's data lies here.
  const TempFolder folder;
  const auto engine = StartCannotStart(options, folder.Path(), reason);
  // Should this engine fail too, the caller still reports the first error.
  if (engine) RunMainLoop(**engine, window);
}

Result<> Play(const AppOptions& options, bool fullScreen) {
  const auto window = Window::Open({.title = "Pitwall", .size = options.size, .fullScreen = fullScreen});
  PITWALL_TRY(window);
  const auto engine = StartGame(options, std::random_device()());
  if (!engine) {
    TellWhyItCannotStart(options, **window, engine.error().message);
    return engine.error();
  }
  Slot<UrlOpener>().launcher = LaunchWithSystem;
  Slot<Audio>().OpenSpeaker();
  RunMainLoop(**engine, **window);
  return {};
}

}  // namespace
}  // namespace pitwall

int main(int argc, char** argv) {
  pitwall::AppOptions options{.dataFolder = pitwall::DataFolder::DefaultPath()};
  bool fullScreen = false;
  CLI::App commandLine("Pitwall: run a racing team.");
  AddAppOptions(commandLine, options);
  commandLine.add_flag("--full-screen", fullScreen, "Start in full screen; F11 switches");
  // Returns from here by itself after --help, --version or a bad argument, before a window opens.
  CLI11_PARSE(commandLine, argc, argv);

  const pitwall::Result<> played = pitwall::Play(options, fullScreen);
  if (!played) pitwall::LogError("{}", played.error().message);
  return played ? EXIT_SUCCESS : EXIT_FAILURE;
}
