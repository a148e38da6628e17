#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/temp_folder.h"
#include "playtest/commands.h"
#include "playtest/playtest.h"
#include "playtest/screen_reader.h"

namespace pitwall {

/// The whole game, played through the commands of pitwall-playtest. The career and the scene are there to be looked at.
class GameTest : public testing::Test {
 protected:
  /// With `options`. Quits first if the game runs, so calling it again is a restart.
  void Start() {
    game.reset();
    options.app.dataFolder = dataFolder.Path();
    game = OrThrow(Playtest::Start(options), "start");
  }

  /// A command that fails ends the test.
  Json Do(std::string_view command) { return OrThrow(RunCommand(*game, command), command); }
  void Do(std::initializer_list<std::string_view> commands) {
    for (const std::string_view command : commands) Do(command);
  }

  TempFolder dataFolder;
  LogCapture log;
  PlaytestOptions options;
  std::unique_ptr<Playtest> game;

 private:
  template <class T>
  static T OrThrow(Result<T> result, std::string_view step) {
    if (!result) throw std::runtime_error(fmt::format("{}: {}", step, result.error().message));
    return *std::move(result);
  }
};

}  // namespace pitwall
