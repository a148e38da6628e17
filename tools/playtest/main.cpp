/*
 * Starts a playtest from the command line's options, then answers each line of standard input with
 * one line of JSON until the input ends. A failed command does not stop the session, but it makes
 * the exit code a failure, as does a game that cannot start.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/temp_folder.h"
#include "playtest/commands.h"
#include "playtest/playtest.h"

namespace pitwall {
namespace {

/// Says whether every command was ok.
bool Serve(Playtest& game) {
  bool allOk = true;
  for (std::string line; std::getline(std::cin, line);) {
    if (Trim(line).empty()) continue;
    const Result<Json> result = RunCommand(game, line);
    // Runs after failed commands too, and before the answer goes out, so whoever reads the answer
    // finds the clock saved.
    game.SaveClock();
    Json answer{{"ok", !!result}};
    answer.update(result ? *result : Json{{"error", result.error().message}});
    // Flushed at once, since a program at the other end of a pipe may wait for this answer before
    // it sends more.
    std::cout << ToText(answer) << '\n' << std::flush;
    allOk &= !!result;
  }
  return allOk;
}

void AddSettings(const std::vector<std::string>& settings, Zephron::LaunchOptions& launch) {
  for (const std::string& setting : settings) {
    const std::size_t equals = setting.find('=');
    if (equals == setting.npos) throw CLI::ValidationError("--set", "expected NAME=VALUE");
    // Only the first equals sign splits: "A=b=c" sets A to "b=c", and "A=" sets an empty value.
    launch.variables.push_back({setting.substr(0, equals), setting.substr(equals + 1)});
  }
}

}  // namespace
}  // namespace pitwall

int main(int argc, char** argv) {
  using namespace pitwall;
  PlaytestOptions options;
  CLI::App commandLine("Plays Pitwall on a virtual clock, one command a line from standard input: docs/playtest.md");
  AddAppOptions(commandLine, options.app);
  commandLine.add_option("--seed", options.seed, "Of the game's random numbers and of its looks");
  commandLine.add_option("--fps", options.framesPerSecond, "Frames to the second")->check(CLI::Range(1, 1000));
  commandLine.add_flag("--sound", options.sound, "Play through the sound device, in real time");
  commandLine.add_option_function<std::vector<std::string>>(
      "--set", [&](const auto& settings) { AddSettings(settings, options.app.launch); }, "A setting, as NAME=VALUE");
  CLI11_PARSE(commandLine, argc, argv);

  // Unless it is told to, a playtest never touches the player's own career.
  std::optional<TempFolder> scratch;
  // `scratch` is declared before the game and so destroyed after it, which keeps the folder in
  // place while the game runs.
  if (options.app.dataFolder.empty()) options.app.dataFolder = scratch.emplace().Path();

  const auto game = Playtest::Start(options);
  if (!game) LogError("{}", game.error().message);
  return game && Serve(**game) ? EXIT_SUCCESS : EXIT_FAILURE;
}
