#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/options.h"
#include "engine/assets/picture.h"
#include "engine/device/window.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace pitwall {

class Control;

struct PlaytestOptions {
  AppOptions app;
  std::uint64_t seed = 1;
  int framesPerSecond = 60;
  /// Plays through the sound device, and keeps the frames to the wall clock so that it is heard as played.
  bool sound = false;
};

/// The real game on a virtual clock, with no display, and the hands of a player. A TARGET is the visible text of a
/// control, or "#" and the name of its object; " @2" behind it picks the second match.
class Playtest {
 public:
  static constexpr float kLongestWait = 3600;

  /// The clock goes on from where the last run in that data folder left it.
  static Result<std::unique_ptr<Playtest>> Start(PlaytestOptions options);
  ~Playtest();
  /// Ends the game and starts it again on the same data folder, as a player who opens it again.
  Result<> Restart();

  Engine& GetEngine() { return *_engine; }
  std::uint64_t Seed() const { return _options.seed; }

  void Step();
  void Wait(float seconds);
  /// Fails, naming `what`, if the condition does not come true in time or the game quits.
  Result<> WaitUntil(const std::function<bool()>& condition, std::string_view what, float limit = kLongestWait);
  Result<> WaitForScene(std::string_view name, float limit = kLongestWait);
  Result<> WaitForText(std::string_view text, float limit = kLongestWait);
  /// Keeps the clock's file ahead of the clock, so that a run killed before its next `SaveClock` does not start in
  /// its own past either.
  void AdvanceClock(double seconds);
  /// So that the next run goes on from now.
  void SaveClock();

  /// Whether `Click` would work.
  bool CanClick(std::string_view target) const;
  /// Scrolls to the control if need be. Fails if it is hidden, covered or disabled.
  Result<> Click(std::string_view target) { return Hold(target, 0); }
  Result<> Hold(std::string_view target, float seconds);
  Result<> Hold(Control& control, float seconds = 0);
  /// Clicks the control that far across it, from 0 at its left edge to 1 at its right: where a slider is to go.
  Result<> ClickAcross(std::string_view target, float across);
  /// Rests the pointer on the control; in a headset that points by gaze, looks at it.
  Result<> Gaze(std::string_view target, float seconds);
  /// Whether the game selects the control by gaze: it is seen in a headset whose reticle points. Clicking it then
  /// looks at it and selects it as the game wants, by the dwell or with a tap.
  bool SelectsByGaze(const Control& control) const;
  /// Turns the emulated head until the control lies under the reticle, and looks at it for that long.
  Result<> TurnHeadTo(Control& control, float seconds) { return TurnHeadTo(control, {0.5f, 0.5f}, seconds); }
  void Tap(Key key);
  void Tap(PadButton button);
  void Type(std::string_view text);

  /// Draws the game as it is now; no time passes.
  Result<Picture> Screenshot();

 private:
  explicit Playtest(PlaytestOptions options) : _options(std::move(options)) {}
  Result<> Open();
  std::filesystem::path ClockFile() const { return _options.app.dataFolder / "virtual-clock"; }
  void WriteClock(Instant time);
  void Send(InputEvent event);
  /// In pixels; `within` is the point of the control's bounds, from (0, 0) at its top left to (1, 1).
  Result<Vec2> AimAt(Control& control, Vec2 within = {0.5f, 0.5f});
  Result<> Press(Vec2 point, float seconds);
  /// Scrolls the control into view if need be; `within` as for `AimAt`.
  static Vec2 Reveal(Control& control, Vec2 within);
  Result<> TurnHeadTo(Control& control, Vec2 within, float seconds);
  /// Where the reticle lies on the interface's pixels, if there is one.
  static std::optional<Vec2> GazedPixel();
  /// Looks at that point of the control, from elsewhere if it is looked at already, and selects it.
  Result<> LookAndSelect(Control& control, Vec2 within);

  PlaytestOptions _options;
  std::unique_ptr<Window> _window;
  std::unique_ptr<Engine> _engine;
  /// With sound: when the first frame began, and the game seconds played since.
  std::chrono::steady_clock::time_point _paceFrom;
  double _pacedSeconds = 0;
  /// What the clock's file says.
  Instant _clockWritten = Instant::min();
};

}  // namespace pitwall
