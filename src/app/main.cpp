#include <CLI/CLI.hpp>

#include <random>

#include "app/game.h"
#include "app/main_loop.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/device/window.h"
#include "engine/net/url_opener.h"
#include "engine/storage/data_folder.h"

namespace pitwall {
namespace {

Result<> Play(const AppOptions& options, bool fullScreen) {
  const auto window = Window::Open({.title = "Pitwall", .size = options.size, .fullScreen = fullScreen});
  PITWALL_TRY(window);
  const auto engine = StartGame(options, std::random_device()());
  PITWALL_TRY(engine);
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
  CLI11_PARSE(commandLine, argc, argv);

  const pitwall::Result<> played = pitwall::Play(options, fullScreen);
  if (!played) pitwall::LogError("{}", played.error().message);
  return played ? EXIT_SUCCESS : EXIT_FAILURE;
}
