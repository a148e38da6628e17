// The course of a weekend. The order of the cars is in race_manager_order.cpp.

#include "race/sim/race_manager.h"

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/analytics/event_tracking.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/racing_team.h"

namespace pitwall {
namespace {

/// The race is over once these places are decided.
constexpr int kPointsPlaces = 10;

// An index outside 0 to 2, negative ones included, gives the fastest speed.
float TimeScaleFor(int gameSpeed) {
  switch (gameSpeed) {
    case 0:
      return 0;
    case 1:
      return RaceManager::SPEED_NORMAL;
    case 2:
      return RaceManager::FAST_SPEED;
    default:
      return RaceManager::VERYFAST_SPEED;
  }
}

void Tell(void (RaceListener::*step)()) {
  for (RaceListener* listener : FindAll<RaceListener>()) (listener->*step)();
}

}  // namespace

void RaceManager::Describe(TypeInfo& type) {
  type.Action("StartQuali", &RaceManager::StartQuali);
  type.Action("LoadRace", &RaceManager::LoadRace);
  type.Action("StartRace", &RaceManager::StartRace);
  type.Action("CompleteRaceBackToManager", &RaceManager::CompleteRaceBackToManager);
  type.Action("SelectGameSpeed", &RaceManager::SelectGameSpeed);
  type.Action("ClickMenu", &RaceManager::ClickMenu);
  type.Action("ResumeRace", &RaceManager::ResumeRace);
  type.Action("QuitRace", &RaceManager::QuitRace);
}

void RaceManager::OnCreate() {
  // Done before the early returns, so that OnDestroy has the earlier setting to restore even when
  // no race can be held.
  _screenNeverSlept = std::exchange(Slot<Device>().neverSleep, true);
  _track = Find<TrackInfo>();
  if (!_track) return GetObject().SetActive(false);

  if (const Result<> assembled = AssembleField(); !assembled) {
    LogError("The race cannot be held: {}", assembled.error().message);
    Leave("main-management");
    return GetObject().SetActive(false);
  }
  QualifyingResult& qualifying = Slot<QualifyingResult>();
  // The grid is matched to the cars by index, so one of another size is useless and the weekend
  // starts again with qualifying.
  if (qualifying.gridOrderRace.size() != cars.size()) qualifying = {};
  _qualificationMode = qualifying.gridOrderRace.empty();
}

void RaceManager::OnDestroy() {
  // Update sets the scale for the whole game; without this, leaving while paused would carry a
  // scale of 0 into the next scene.
  Time::SetScale(1);
  Slot<Device>().neverSleep = _screenNeverSlept;
}

// The organiser has to create the field before the searches below can find it. Without an
// organiser, the cars and teams already in the scene are used.
Result<> RaceManager::AssembleField() {
  _organiser = Find<RaceOrganiser>();
  if (_organiser) PITWALL_TRY(_organiser->OnInit());
  cars = FindAll<RacingAI>();
  teams = FindAll<RacingTeam>();
  for (RacingTeam* team : teams) {
    team->ClaimCars(cars);
    if (!team->aiTeam) playerTeam = team;
  }
  return {};
}

Routine RaceManager::PlaceCars() {
  // By then the weather has been drawn, which decides the tyres.
  co_await EndOfFrame();
  for (RacingAI* car : cars) car->OnCarInit();
  // Unlocks both start commands, so it has to follow OnCarInit for the whole field.
  _carsPlaced = true;
  if (InQualiMode()) {
    Tell(&RaceListener::OnStartQualiSession);
    EventTracking::NotifyStartRace(_track->trackName);
  } else {
    Tell(&RaceListener::OnStartRaceSession);
    InitRace();
  }
}

void RaceManager::InitRace() {
  const QualifyingResult& qualifying = Slot<QualifyingResult>();
  for (std::size_t i = 0; i < cars.size(); ++i) {
    cars[i]->startGridPosition = qualifying.gridOrderRace[i];
    // OnCreate has compared only the grid's size with the field, so the history needs its own
    // bounds check.
    if (i < qualifying.qualiHistory.size()) cars[i]->sectorHistory = qualifying.qualiHistory[i];
    cars[i]->OnInitRace();
  }
  _qualiDone = true;
}

void RaceManager::StartQuali() {
  if (!CanStartQuali()) return;
  qualiStarted = true;
  for (RacingAI* car : cars) car->OnStartQuali();
  Tell(&RaceListener::OnFlybyDone);
}

void RaceManager::StartRace() {
  if (!CanStartRace()) return;
  // Set before the delay, so a second click is ignored and raceTimeSinceStart includes the seconds
  // that the cars spend waiting.
  started = true;
  StartRoutine(StartAfterSignal());
}

Routine RaceManager::StartAfterSignal() {
  Tell(&RaceListener::OnStartRace);
  co_await Seconds(kStartDelay);
  for (RacingAI* car : cars) car->OnStartRace();
}

void RaceManager::ClickMenu() {
  menuOpen = !menuOpen;
  SelectGameSpeed(0);
}

void RaceManager::Update() {
  Time::SetScale(TimeScaleFor(gameSpeed));
  if (started) raceTimeSinceStart += Time::Delta();
  totalRaceTime += Time::Delta();
  // The checks below read racePosition, so the ranking comes first.
  RankCars();

  // Once the cars in places 1 to 10 have finished, one still running in 11th no longer holds up
  // the end.
  const auto racesForPoints = [](const RacingAI* car) { return !car->finished && car->racePosition <= kPointsPlaces; };
  if (qualiStarted) {
    _qualiRemaining = std::max(0.0f, _qualiRemaining - Time::Delta());
    // The clock reaching 0 does not end the session by itself; every car has to report that it is
    // done.
    if (std::ranges::all_of(cars, &RacingAI::IsQualiDone)) OnQualiDone();
  } else if (!finished && std::ranges::none_of(cars, racesForPoints)) {
    OnRaceFinished();
  }
}

std::pair<int, int> RaceManager::PlayerPositions() const {
  const auto position = [&](int seat) {
    return playerTeam && playerTeam->cars[seat] ? playerTeam->cars[seat]->racePosition : 0;
  };
  // The braces select the overload that returns values. Passing the two temporaries directly would
  // return references to ints that are already gone.
  return std::minmax({position(0), position(1)});
}

void RaceManager::OnQualiDone() {
  for (RacingAI* car : cars) car->startGridPosition = car->racePosition;
  _qualiDone = true;
  // Keeps Update from ending the session again on the next frame.
  qualiStarted = false;
  const auto [best, second] = PlayerPositions();
  EventTracking::NotifyCompleteQuali(_track->trackName, best, second);
}

void RaceManager::LoadRace() {
  if (!InQualiMode() || _leaving) return;
  // The assignment empties the slot and yields the slot itself, so the loop fills what the
  // reloaded scene will read. A filled grid is what makes OnCreate choose the race.
  QualifyingResult& qualifying = Slot<QualifyingResult>() = {};
  for (const RacingAI* car : cars) {
    qualifying.gridOrderRace.push_back(car->racePosition);
    qualifying.qualiHistory.push_back(car->sectorHistory);
  }
  Slot<Scenes>().Load(Slot<Scenes>().Current());
}

void RaceManager::OnRaceFinished() {
  finished = true;
  // Cars that crossed the line earlier already had this call from ClassifyFinishers, so OnFinish
  // can reach a car twice.
  for (RacingAI* car : cars) car->OnFinish();
  const auto [best, second] = PlayerPositions();
  EventTracking::NotifyCompleteRace(_track->trackName, best, second);
}

void RaceManager::CompleteRaceBackToManager() {
  if (!finished || _leaving) return;
  Tell(&RaceListener::OnRaceCompleted);
  if (_organiser) _organiser->OnRaceComplete(GetCarsByRacePosition());
  // Reloading the current scene starts it as qualifying, because Leave clears the stored grid.
  Leave(!_organiser || _organiser->InTrackTestMode() ? Slot<Scenes>().Current() : "race-completed");
}

void RaceManager::QuitRace() {
  if (_leaving) return;
  if (_organiser) _organiser->OnRaceQuit();
  Leave("main_menu");
}

void RaceManager::Leave(std::string scene) {
  // Set before the listeners are told, so a command that one of them gives in response cannot
  // leave a second time.
  _leaving = true;
  Slot<QualifyingResult>() = {};
  Tell(&RaceListener::OnRaceLeft);
  Slot<Scenes>().Load(std::move(scene));
}

}  // namespace pitwall
