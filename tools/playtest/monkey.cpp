#include "playtest/monkey.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/net/web.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "playtest/playtest.h"
#include "playtest/screen_reader.h"

namespace pitwall {
namespace {

/// How long a screen may offer nothing to use before the player tries Back; loading and answers take less.
constexpr float kPatience = 30;
/// And how long after Back before the screen counts as one without a way out.
constexpr float kBackPatience = 10;
/// The steps that a failure recalls.
constexpr std::size_t kRecalled = 12;
/// Real seconds that one step may take before the game counts as hung; a sanitized build is slow.
constexpr auto kLongestStep = std::chrono::seconds(180);

/// Ends the process, naming the step, when a step does not end in time.
class Watchdog {
 public:
  Watchdog() : _thread([this](std::stop_token stop) { Watch(stop); }) {}

  void Begin(std::string step) {
    const std::scoped_lock lock(_mutex);
    _step = std::move(step);
    _began = std::chrono::steady_clock::now();
  }

 private:
  void Watch(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const std::scoped_lock lock(_mutex);
      if (std::chrono::steady_clock::now() - _began < kLongestStep) continue;
      std::fprintf(stderr, "monkey: the game hung in the step \"%s\"\n", _step.c_str());
      std::abort();
    }
  }

  std::mutex _mutex;
  std::string _step = "start";
  std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
  std::jthread _thread;
};

class Monkey {
 public:
  Monkey(Playtest& game, std::uint64_t seed) : _game(game), _random(seed) {}

  Result<Json> Play(int steps) {
    int restarts = 0;
    for (int done = 0; done < steps; ++done) {
      ++_scenes[Slot<Scenes>().Current()];
      const std::int64_t frame = Time::Frame();
      const std::string step = Step();
      if (_recent.size() == kRecalled) _recent.pop_front();
      _recent.push_back(fmt::format("{}: {} in {}", done, step, Slot<Scenes>().Current()));
      PITWALL_TRY(CheckFrames(done, frame));
      PITWALL_TRY(CheckWayOut(done));
      if (!Engine::IsQuitting()) continue;
      _watchdog.Begin("restart");
      PITWALL_TRY(_game.Restart());
      ++restarts;
      Slot<Web>().SetOnline(_online);
    }
    _watchdog.Begin("done");
    Slot<Web>().SetOnline(true);
    return Json{{"restarts", restarts}, {"scenes", _scenes}};
  }

 private:
  /// Any of the keys or buttons that the game knows.
  template <class Enum>
  Enum Pick() {
    return static_cast<Enum>(_random.Range(0, static_cast<int>(kEnumNames<Enum>.size())));
  }

  /// Does one thing at random, and says what.
  std::string Step() {
    const int roll = _random.Range(0, 100);
    if (roll < 55) return Click();
    if (roll < 67) {
      const Key key = Pick<Key>();
      return Begin(fmt::format("key {}", EnumName(key)), [&] { _game.Tap(key); });
    }
    if (roll < 77) {
      const PadButton button = Pick<PadButton>();
      return Begin(fmt::format("pad {}", EnumName(button)), [&] { _game.Tap(button); });
    }
    if (roll < 89) {
      const float seconds = _random.Range(0, 10) == 0 ? _random.Range(30.0f, 120.0f) : _random.Range(0.05f, 3.0f);
      return Begin(fmt::format("wait {:.2f}", seconds), [&] { _game.Wait(seconds); });
    }
    if (roll < 93) {
      const float seconds = _random.Range(1.0f, 3600.0f);
      return Begin(fmt::format("pause {:.0f}", seconds), [&] {
        _game.GetEngine().SetPaused(true);
        _game.AdvanceClock(seconds);
        _game.GetEngine().SetPaused(false);
        _game.Step();
      });
    }
    if (roll < 96) {
      const float seconds =
          _random.Range(0, 4) == 0 ? _random.Range(86400.0f, 4 * 86400.0f) : _random.Range(1.0f, 7200.0f);
      return Begin(fmt::format("clock {:.0f}", seconds), [&] {
        _game.AdvanceClock(seconds);
        _game.Step();
      });
    }
    _online = !_online;
    return Begin(_online ? "network on" : "network off", [&] {
      Slot<Web>().SetOnline(_online);
      _game.Step();
    });
  }

  std::string Click() {
    const std::vector<Control*> controls = UsableControls();
    if (controls.empty()) return Begin("wait 0.5 for a control", [&] { _game.Wait(0.5f); });
    Control& control = *controls[_random.Range(0, static_cast<int>(controls.size()))];
    // In a headset the player mostly looks at a control until it is selected, by the dwell or with a tap, as the game
    // wants; now and then only glances at it.
    if (_game.SelectsByGaze(control)) {
      if (_random.Range(0, 4) == 0) {
        const float seconds = _random.Range(0.2f, 1.5f);
        return Begin(fmt::format("glance {:.1f} #{}", seconds, control.GetObject().Path()),
                     [&] { (void)_game.TurnHeadTo(control, seconds); });
      }
      return Begin(fmt::format("look #{}", control.GetObject().Path()), [&] { (void)_game.Hold(control); });
    }
    const float seconds = _random.Range(0, 10) == 0 ? _random.Range(0.3f, 1.5f) : 0;
    // A click that misses, because something moved over the control, is what a player does too.
    return Begin(fmt::format("click #{}", control.GetObject().Path()), [&] { (void)_game.Hold(control, seconds); });
  }

  template <class Action>
  std::string Begin(std::string step, const Action& action) {
    _watchdog.Begin(step);
    action();
    return step;
  }

  /// The game goes on from frame to frame; a click that missed may have let none pass.
  Result<> CheckFrames(int step, std::int64_t before) {
    if (Engine::IsQuitting()) return {};
    _game.Step();
    if (Time::Frame() > before) return {};
    return Fail("after step {}, the frames stopped in the scene \"{}\"; the last steps:\n  {}", step,
                Slot<Scenes>().Current(), fmt::join(_recent, "\n  "));
  }

  /// A screen with nothing to use must offer something in time, or go away by itself or on Back.
  Result<> CheckWayOut(int step) {
    if (Engine::IsQuitting()) return {};
    const std::string scene = Slot<Scenes>().Current();
    const auto open = [&] {
      return Engine::IsQuitting() || Slot<Scenes>().Current() != scene || !UsableControls().empty();
    };
    if (open()) return {};
    _watchdog.Begin("waiting for a way out");
    if (_game.WaitUntil(open, "a control", kPatience)) return {};
    _game.Tap(Key::Escape);
    _game.Tap(PadButton::B);
    if (_game.WaitUntil(open, "a control", kBackPatience)) return {};
    return Fail(
        "after step {}, the scene \"{}\" has no way out: nothing to use, and Back does nothing; the last "
        "steps:\n  {}\nthe screen: {}",
        step, scene, fmt::join(_recent, "\n  "), ToText(DescribeScreen()));
  }

  Playtest& _game;
  Random _random;
  Watchdog _watchdog;
  bool _online = true;
  std::map<std::string, int> _scenes;
  std::deque<std::string> _recent;
};

}  // namespace

Result<Json> PlayMonkey(Playtest& game, std::uint64_t seed, int steps) { return Monkey(game, seed).Play(steps); }

}  // namespace pitwall
