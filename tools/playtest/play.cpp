#include "playtest/play.h"

#include <fmt/ranges.h>

#include <array>
#include <vector>

#include "career/career.h"
#include "engine/net/web.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "playtest/playtest.h"
#include "playtest/screen_reader.h"
#include "playtest/team_manager.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/car/tire_class.h"
#include "race/sim/race_manager.h"
#include "race/sim/racing_team.h"
#include "race/sim/track/weather_system.h"
#include "screens/hub/ui_career_menu_manager.h"

namespace pitwall {
namespace {

/// Longer than any screen takes to answer, shorter than a player's patience.
constexpr float kScreenPatience = 120;
/// Qualifying, or a race at the highest speed.
constexpr float kSessionPatience = 3600;
/// The most screens that a road to the hub passes through.
constexpr int kMostSteps = 40;
/// The longest wait between races that the idle player sits out.
constexpr int kLongestWaitMinutes = 24 * 60;

RaceManager* Weekend() { return Find<RaceManager>(); }

bool IsHubIdle() {
  const auto* hub = Find<UICareerMenuManager>();
  return Slot<Scenes>().Current() == "main-management" && hub && hub->IsMainViewIdle() && !Slot<Scenes>().IsLoading();
}

/// Clicks the first of `targets` that the player could use now, and says whether there was one.
Result<bool> ClickAny(Playtest& game, std::initializer_list<std::string_view> targets) {
  for (const std::string_view target : targets) {
    if (!game.CanClick(target)) continue;
    PITWALL_TRY(game.Click(target));
    return true;
  }
  return false;
}

/// Waits for the scene to change, or for one of `targets` to become usable.
Result<> WaitForAny(Playtest& game, std::initializer_list<std::string_view> targets, std::string_view scene) {
  return game.WaitUntil(
      [&] {
        if (Slot<Scenes>().Current() != scene) return true;
        return std::ranges::any_of(targets, [&](std::string_view target) { return game.CanClick(target); });
      },
      fmt::format("a way on from {}", scene), kScreenPatience);
}

/// Waits for the scene to change, or for one of `targets` to become usable, and clicks that.
Result<> WaitAndClick(Playtest& game, std::initializer_list<std::string_view> targets, std::string_view scene) {
  PITWALL_TRY(WaitForAny(game, targets, scene));
  if (Slot<Scenes>().Current() != scene) return {};
  const Result<bool> clicked = ClickAny(game, targets);
  PITWALL_TRY(clicked);
  return {};
}

/// The most championships that the new season's list shows.
constexpr int kMostChampionships = 10;

/// Starts the championship of `choice` once the list shows one that may be started. A list that could not be fetched
/// is asked for again while the network is on; with the network off, no player could go on.
Result<> ChooseSeason(Playtest& game, Player player) {
  PITWALL_TRY(WaitForAny(game, {"#begin", "#row0/start", "#retry"}, "new-season"));
  if (Slot<Scenes>().Current() != "new-season") return {};
  if (game.CanClick("#begin")) return game.Click("#begin");
  if (game.CanClick("#retry")) {
    if (!Slot<Web>().IsOnline()) return Fail("the new season's championships cannot be fetched: the network is off");
    return game.Click("#retry");
  }
  // The list runs from the lowest level up, and locks what lies above the player's.
  const int last = player == Player::Idle ? 1 : kMostChampionships;
  for (int row = last; row >= 1; --row) {
    const std::string start = fmt::format("#row0/start @{}", row);
    if (game.CanClick(start)) return game.Click(start);
  }
  return {};
}

/// One step on the way to the hub, from the screen that shows.
Result<> StepTowardsHub(Playtest& game, Player player) {
  const std::string scene = Slot<Scenes>().Current();
  if (scene == "main_menu") return WaitAndClick(game, {"#ok", "#agree", "#play", "#guest"}, scene);
  if (scene == "sync") return WaitAndClick(game, {"#retry"}, scene);
  if (scene == "new-season") return ChooseSeason(game, player);
  if (scene == "race-completed") return WaitAndClick(game, {"#continue"}, scene);
  // A scene ad: the player closes the card, and the scene after it comes.
  if (scene == "experience-ad") return WaitAndClick(game, {"#house-ad/close"}, scene);
  if (scene == "race") return WaitAndClick(game, {"#retry"}, scene);
  if (scene == "main-management") {
    // A popup or view that opened by itself is closed: the idle player has no use for it.
    PITWALL_TRY(game.WaitUntil([] { return !Slot<Scenes>().IsLoading(); }, "the hub", kScreenPatience));
    game.Step();
    if (IsHubIdle()) return {};
    const Result<bool> closed = ClickAny(game, {"#Message/close", "#Message/back", "#close", "#cancel"});
    PITWALL_TRY(closed);
    if (!*closed) game.Tap(Key::Escape);
    return {};
  }
  if (Weekend()) return Fail("a race weekend is running; play it first");
  return game.WaitUntil([&] { return Slot<Scenes>().Current() != scene; }, fmt::format("a scene after {}", scene),
                        kScreenPatience);
}

// The race weekend, through the buttons of its view.

/// How long the race view may take to show a button once its moment has come.
constexpr float kViewPatience = 2;

Result<> AtTheTrack(Playtest& game) {
  return game.WaitUntil([] { return Weekend() && !Slot<Scenes>().IsLoading(); }, "the track", kScreenPatience);
}

/// Waits until `due` says that the moment for the race view's `target` has come, and clicks it. A view that does not
/// offer the button then is an error that names it.
Result<> ClickWhenDue(Playtest& game, std::string_view target, bool (RaceManager::*due)() const, std::string_view what,
                      float patience) {
  PITWALL_TRY(game.WaitUntil([&] { return Weekend() && (Weekend()->*due)(); }, what, patience));
  if (!game.WaitUntil([&] { return game.CanClick(target); }, target, kViewPatience)) {
    const Result<Control*> control = FindControl(target);
    return Fail("{} has come, but the race view offers no {} to click: {}", what, target,
                control ? "the game quit" : control.error().message);
  }
  return game.Click(target);
}

/// As the idle player would: the selected car goes out on its set-up, then the other one.
Result<> SendTheCarsOut(Playtest& game) {
  for (std::size_t car = 0; car < Weekend()->playerTeam->cars.size(); ++car) {
    if (car > 0) PITWALL_TRY(game.Click("#swap"));
    if (Weekend()->playerTeam->GetSelectedCar()->doQuali) continue;
    PITWALL_TRY(game.Click("#setup"));
    PITWALL_TRY(game.Click("#setupPanel/confirm"));
  }
  return {};
}

/// Wings and gears, as far across their sliders as the sensible player puts them.
struct Setup {
  float wings;
  float gears;
};

/// The set-ups that the sensible player tries in qualifying, a timed lap each, in turn: the middle first, then the
/// corners, where the sliders end, and the middles of the edges. The race starts on the set-up of the car's fastest
/// lap. The ends lie just inside the sliders, which take a click there for their last value.
constexpr float kLow = 0.02f;
constexpr float kHigh = 0.98f;
constexpr std::array kSetupsToTry{Setup{0.5f, 0.5f},   Setup{kHigh, kLow}, Setup{kLow, kLow},
                                  Setup{kHigh, kHigh}, Setup{kLow, kHigh}, Setup{0.5f, kLow},
                                  Setup{kHigh, 0.5f},  Setup{kLow, 0.5f},  Setup{0.5f, kHigh}};

int TimedLaps(const RacingAI& car) {
  return static_cast<int>(std::ranges::count_if(car.sectorHistory, &RaceSectorHistory::lapComplete));
}

/// What the sensible player knows of one of its cars in qualifying.
struct QualiRuns {
  std::size_t tried = 0;
  /// The timed laps that the car had done when it went out on its set-up.
  int lapsBefore = 0;
};

/// The selected car's next step in qualifying: out on the next set-up when it is in its box, back to the box once it
/// has done a timed lap on it and there are set-ups left to try.
Result<> NextQualiStep(Playtest& game, QualiRuns& runs) {
  const RacingAI& car = *Weekend()->playerTeam->GetSelectedCar();
  if (runs.tried < kSetupsToTry.size() && game.CanClick("#setup")) {
    const Setup setup = kSetupsToTry[runs.tried++];
    PITWALL_TRY(game.Click("#setup"));
    // The session may end as the panel opens, and the panel closes with it.
    if (Weekend()->IsQualiDone()) return {};
    PITWALL_TRY(game.ClickAcross("#setupPanel/wings", setup.wings));
    PITWALL_TRY(game.ClickAcross("#setupPanel/gears", setup.gears));
    PITWALL_TRY(game.Click("#setupPanel/option0"));
    PITWALL_TRY(game.Click("#setupPanel/confirm"));
    runs.lapsBefore = TimedLaps(car);
  } else if (runs.tried < kSetupsToTry.size() && TimedLaps(car) > runs.lapsBefore && game.CanClick("#returnToPits")) {
    PITWALL_TRY(game.Click("#returnToPits"));
  }
  return {};
}

/// The sensible player tries one set-up after another on both cars until qualifying ends.
Result<> TrySetups(Playtest& game) {
  constexpr float kLooksEvery = 1;
  std::vector<QualiRuns> runs(Weekend()->playerTeam->cars.size());
  std::size_t selected = 0;
  for (float waited = 0; Weekend() && !Weekend()->IsQualiDone(); waited += kLooksEvery) {
    if (waited > kSessionPatience) return Fail("qualifying did not end");
    for (std::size_t car = 0; car < runs.size(); ++car) {
      PITWALL_TRY(NextQualiStep(game, runs[selected]));
      if (runs.size() > 1 && game.CanClick("#swap")) {
        PITWALL_TRY(game.Click("#swap"));
        selected = (selected + 1) % runs.size();
      }
    }
    game.Wait(kLooksEvery);
  }
  return {};
}

/// The sensible player's answer to a driver on the radio who asks to come in: wets on a wet track, softs for a short
/// last run, hards otherwise.
std::string_view TiresForAPitCall() {
  constexpr float kWetTrack = 0.3f;
  constexpr int kLapsTooManyForSofts = 6;
  const auto* weather = Find<WeatherSystem>();
  if (weather && weather->wet > kWetTrack) return "wet";
  const RacingAI* car = Weekend()->playerTeam->cars[0];
  return car->Track().laps - car->lap < kLapsTooManyForSofts ? "soft" : "hard";
}

/// Answers whatever the drivers say on the radio, as the sensible player: yes, and the tires for a pit call.
void AnswerTheRadio(Playtest& game) {
  for (const std::string slot : {"#radio1/", "#radio2/"}) {
    if (game.CanClick(slot + "confirm")) {
      (void)game.Click(slot + "confirm");
    } else if (const std::string tires = slot + std::string(TiresForAPitCall()); game.CanClick(tires)) {
      (void)game.Click(tires);
    }
  }
}

Result<> RunQualifying(Playtest& game, Player player) {
  PITWALL_TRY(
      ClickWhenDue(game, "#startQuali", &RaceManager::CanStartQuali, "the start of qualifying", kScreenPatience));
  PITWALL_TRY(game.Click("#speed3"));
  if (player == Player::Sensible) {
    PITWALL_TRY(TrySetups(game));
  } else {
    PITWALL_TRY(SendTheCarsOut(game));
  }
  PITWALL_TRY(ClickWhenDue(game, "#endQuali", &RaceManager::IsQualiDone, "the end of qualifying", kSessionPatience));
  return game.WaitUntil([] { return Weekend() && Weekend()->InRaceMode(); }, "the race", kScreenPatience);
}

Result<> RunRace(Playtest& game, Player player) {
  PITWALL_TRY(ClickWhenDue(game, "#startRace", &RaceManager::CanStartRace, "the start of the race", kScreenPatience));
  PITWALL_TRY(game.Click("#speed3"));
  if (player == Player::Sensible) {
    PITWALL_TRY(game.WaitUntil(
        [&] {
          AnswerTheRadio(game);
          return Weekend() && Weekend()->IsRaceFinished();
        },
        "the chequered flag", kSessionPatience));
  }
  PITWALL_TRY(ClickWhenDue(game, "#endRace", &RaceManager::IsRaceFinished, "the chequered flag", kSessionPatience));
  return game.WaitForScene("race-completed", kScreenPatience);
}

/// From the idle hub, through its race button and whatever it asks, to the track.
Result<> GoRacing(Playtest& game, Player player) {
  for (int step = 0; step < kMostSteps && !Weekend(); ++step) {
    const std::string scene = Slot<Scenes>().Current();
    if (scene == "main-management") {
      if (IsHubIdle()) {
        PITWALL_TRY(game.Click("#main/race"));
      } else if (game.CanClick("#Message/race")) {
        PITWALL_TRY(game.Click("#Message/race"));
      } else if (game.CanClick("#Message/close")) {
        DriversData& drivers = ManagementData::Drivers();
        if (drivers.GetDriverBySeat(0) && drivers.GetDriverBySeat(1)) {
          return Fail("the team cannot race: {}", fmt::join(ShownTexts(), " "));
        }
        PITWALL_TRY(game.Click("#Message/close"));
        PITWALL_TRY(FillTheRaceSeats(game));
        if (!drivers.GetDriverBySeat(0) || !drivers.GetDriverBySeat(1)) return Fail("no driver takes the empty seat");
      } else if (game.CanClick("#FastForward/cancel")) {
        // The team is on its way: the idle player waits for it, a minute at a time.
        for (int minutes = 0; minutes < kLongestWaitMinutes && game.CanClick("#FastForward/cancel"); ++minutes) {
          game.AdvanceClock(60);
          game.Step();
        }
      } else {
        PITWALL_TRY(StepTowardsHub(game, player));
      }
    } else if (scene == "race" || scene == "sync") {
      PITWALL_TRY(game.WaitUntil([&] { return Slot<Scenes>().Current() != scene || game.CanClick("#retry"); },
                                 "the track", kScreenPatience));
      if (Slot<Scenes>().Current() == scene) return Fail("the track did not load");
    } else {
      PITWALL_TRY(StepTowardsHub(game, player));
      if (Slot<Scenes>().Current() == "main-management" && !IsHubIdle()) continue;
    }
    game.Step();
  }
  return AtTheTrack(game);
}

}  // namespace

Result<> PlayToHub(Playtest& game, Player player) {
  for (int step = 0; step < kMostSteps; ++step) {
    if (IsHubIdle()) return {};
    PITWALL_TRY(StepTowardsHub(game, player));
    game.Step();
  }
  return Fail("the hub did not come after {} screens; the scene is \"{}\"", kMostSteps, Slot<Scenes>().Current());
}

Result<> PlayToGrid(Playtest& game, Player player) {
  if (Slot<Scenes>().Current() == "race") {
    PITWALL_TRY(game.WaitUntil([&] { return Slot<Scenes>().Current() != "race" || game.CanClick("#retry"); },
                               "the track", kScreenPatience));
    if (Slot<Scenes>().Current() == "race") return Fail("the track did not load");
  }
  if (!Weekend()) {
    PITWALL_TRY(PlayToHub(game, player));
    PITWALL_TRY(GoRacing(game, player));
  }
  PITWALL_TRY(AtTheTrack(game));
  if (Weekend()->InQualiMode()) PITWALL_TRY(RunQualifying(game, player));
  return game.WaitUntil([] { return Weekend() && Weekend()->CanStartRace(); }, "the grid", kScreenPatience);
}

Result<> PlayRaces(Playtest& game, int races, Player player) {
  for (int race = 0; race < races; ++race) {
    PITWALL_TRY(PlayToGrid(game, player));
    PITWALL_TRY(RunRace(game, player));
    PITWALL_TRY(PlayToHub(game, player));
  }
  return {};
}

}  // namespace pitwall
