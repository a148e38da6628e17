#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/temp_folder.h"
#include "engine/ui/event_system.h"
#include "playtest/commands.h"
#include "playtest/playtest.h"
#include "playtest/screen_reader.h"

namespace pitwall {

/// While it lives, no file of the process may grow past `room` bytes: the disk is full, or nearly.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 16) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_usual);
    const rlimit full{room, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit _usual{};
};

/// The whole game, played through the commands of pitwall-playtest. The career and the scene are there to be looked at.
class GameTest : public testing::Test {
 protected:
  /// With `options`. Quits first if the game runs, so calling it again is a restart.
  void Start() {
    game.reset();
    options.app.dataFolder = dataFolder.Path();
    game = OrThrow(Playtest::Start(options), "start");
  }

  /// Ends the game as a kill would: the next start finds the data folder as it is now, with nothing that quitting
  /// would have saved.
  void KillLeavingTheFiles() {
    const TempFolder killed;
    std::filesystem::copy(dataFolder.Path(), killed.Path(), std::filesystem::copy_options::recursive);
    game.reset();
    std::filesystem::remove_all(dataFolder.Path());
    std::filesystem::copy(killed.Path(), dataFolder.Path(), std::filesystem::copy_options::recursive);
  }

  /// A command that fails ends the test.
  Json Do(std::string_view command) { return OrThrow(RunCommand(*game, command), command); }
  void Do(std::initializer_list<std::string_view> commands) {
    for (const std::string_view command : commands) Do(command);
  }

  /// The controls that the pad's four directions lead the focus to from where it is, each with the control it was
  /// reached from and the button. Looking moves the focus; it is put back afterwards.
  struct PadStep {
    Control* from = nullptr;
    PadButton button = PadButton::A;
  };
  std::map<Control*, PadStep> PadRoutes() {
    EventSystem& events = Slot<EventSystem>();
    Control* start = events.Focus();
    std::map<Control*, PadStep> routes;
    if (!start) return routes;
    routes[start] = {};
    for (std::deque<Control*> open{start}; !open.empty(); open.pop_front()) {
      for (const PadButton button : kDirections) {
        events.SetFocus(open.front());
        game->Tap(button);
        if (Control* reached = events.Focus(); reached && !routes.contains(reached)) {
          routes[reached] = {open.front(), button};
          open.push_back(reached);
        }
      }
    }
    events.SetFocus(start);
    game->Step();
    return routes;
  }

  /// The names of the controls that can be used now and that the pad cannot take the focus to.
  std::vector<std::string> UnreachedByPad() {
    const std::map<Control*, PadStep> routes = PadRoutes();
    std::vector<std::string> unreached;
    for (const Control* control : EventSystem::Reachable()) {
      if (!routes.contains(const_cast<Control*>(control))) unreached.push_back(control->GetObject().Path());
    }
    return unreached;
  }

  /// The focus is on a control that the player can see and use, if there is one.
  void ExpectFocusShown() {
    const Control* focus = Slot<EventSystem>().Focus();
    const std::vector<Control*> reachable = EventSystem::Reachable();
    EXPECT_TRUE(reachable.empty() ? !focus : focus && std::ranges::find(reachable, focus) != reachable.end())
        << "the focus is " << (focus ? focus->GetObject().Path() : "nowhere") << " on " << Do("ui").dump();
  }

  /// Walks the focus to the control that `target` names with the pad's directions, as a player finds it, and presses
  /// A there. The test ends if the pad cannot get there.
  void PadPress(std::string_view target) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      const Result<Control*> wanted = FindControl(target);
      if (!wanted) throw std::runtime_error(wanted.error().message);
      std::map<Control*, PadStep> routes = PadRoutes();
      if (!routes.contains(*wanted)) throw std::runtime_error(fmt::format("the pad cannot reach \"{}\"", target));
      std::vector<PadButton> way;
      for (Control* at = *wanted; routes[at].from; at = routes[at].from) way.insert(way.begin(), routes[at].button);
      for (const PadButton button : way) game->Tap(button);
      if (Slot<EventSystem>().Focus() != *wanted) continue;
      game->Tap(PadButton::A);
      return;
    }
    throw std::runtime_error(fmt::format("the pad's way to \"{}\" keeps changing", target));
  }

  /// The share of the screen's pixels that the next frame changes clearly: a view that opens in place changes little.
  double NextFrameChange() {
    const Picture before = OrThrow(game->Screenshot(), "screenshot");
    game->Step();
    const Picture after = OrThrow(game->Screenshot(), "screenshot");
    constexpr int kClearly = 48;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.Pixels().size(); ++i) {
      const glm::ivec4 step = glm::abs(glm::ivec4(before.Pixels()[i]) - glm::ivec4(after.Pixels()[i]));
      changed += std::max({step.r, step.g, step.b, step.a}) > kClearly;
    }
    return static_cast<double>(changed) / static_cast<double>(before.Pixels().size());
  }

  static constexpr PadButton kDirections[] = {PadButton::DpUp, PadButton::DpDown, PadButton::DpLeft,
                                              PadButton::DpRight};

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
