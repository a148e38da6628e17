/*
 * Takes a race car through its session: it finds its partners in the scene, gets a path of its
 * own, is placed on the grid or at its pit box, runs frame by frame, and finishes or retires.
 * `OnCreate` must come first, as the other methods use the driver, track and path that it sets.
 * `Update` does nothing until `OnStartQuali` or `OnStartRace` has set `started`.
 */
#include "race/sim/car/racing_ai.h"

#include "engine/assets/localisation.h"
#include "engine/core/time.h"
#include "engine/render/livery.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "race/sim/dice.h"
#include "race/sim/race_manager.h"
#include "race/sim/racing_team.h"
#include "race/sim/track/weather_system.h"

namespace pitwall {
namespace {

constexpr const char* kPathsRoot = "[CarPaths]";

/// Behind the second row, some AI cars start on hard tyres.
constexpr int kFirstHardStarter = 5;
constexpr int kHardStartPercent = 39;

}  // namespace

void RacingAI::Describe(TypeInfo& type) {
  type.Field("debugTrace", &RacingAI::debugTrace);
  type.Field("startGridPosition", &RacingAI::startGridPosition);
  type.Field("pitsSlot", &RacingAI::pitsSlot);
  type.Field("style_body", &RacingAI::style_body);
  type.Field("acceleration", &RacingAI::acceleration);
  type.Field("breaking", &RacingAI::breaking);
  type.Field("topSpeed", &RacingAI::topSpeed);
  type.Field("cornerSpeed", &RacingAI::cornerSpeed);
  type.Field("tireEndurance", &RacingAI::tireEndurance);
  type.Field("reliability", &RacingAI::reliability);
  type.Field("genericMistakeChance", &RacingAI::genericMistakeChance);
  type.Field("setup_wings", &RacingAI::setup_wings);
  type.Field("setup_gears", &RacingAI::setup_gears);
  type.Field("car", &RacingAI::car);
  type.Field("awarenessLeft", &RacingAI::awarenessLeft);
  type.Field("awarenessRight", &RacingAI::awarenessRight);
  type.Field("awarenessFront", &RacingAI::awarenessFront);
  type.Field("wheels", &RacingAI::wheels);
  type.Field("cams", &RacingAI::cams);
  type.Field("tireOptions", &RacingAI::tireOptions);
  type.Field("startTires", &RacingAI::startTires);
}

Result<> RacingAI::Validate() const {
  if (!GetObject().Get<DriverAI>()) return Fail("a race car needs a DriverAI");
  if (!car || !cams || !awarenessLeft || !awarenessRight || !awarenessFront) {
    return Fail("a race car needs its car, its cams and three awareness triggers");
  }
  // Wheels and tyre smoke are read by the same index, so their counts must agree.
  if (wheels.size() != vis_tyresmoke.size()) return Fail("a race car needs four wheels");
  if (tireOptions.size() != kCompoundCount) return Fail("a race car needs soft, hard and wet tyres");
  return {};
}

void RacingAI::OnCreate() {
  ShowCarCam(false);
  _driver = GetObject().Get<DriverAI>();
  _manager = Find<RaceManager>();
  _track = Find<TrackInfo>();
  _weather = Find<WeatherSystem>();
  _messages = Find<RaceMessages>();
  // Without a manager or a track the car goes inactive and `path` stays unset. Weather and
  // messages may be missing: `Wetness`, `IsRaining` and `Announce` check for them.
  if (!_manager || !_track) return GetObject().SetActive(false);

  // The first car creates the common root, and the later ones find it.
  Object* paths = FindObject(kPathsRoot);
  // Each car needs its own copy, since the follower moves a single target.
  path = _track->path->GetObject().Copy(paths ? paths : &Object::Create(kPathsRoot)).Get<PathFollower>();
  path->target = &GetObject();
  path->velocityBias = 0;
  path->waypointPassed.Connect(*this, &RacingAI::OnChangeWaypoint);
}

void RacingAI::OnCarInit() {
  SetBodyStyle(style_body);
  ChangeTires(Wetness() > 0 ? kWetTires : startTires);
  PlaceOnGrid();
  path->Play();
}

void RacingAI::OnStartQuali() {
  PlaceAt(_track->PitBoxPosition(pitsSlot), _track->PitSide() * _track->pitOffset);
  started = true;
  calc_driverCornerModifier = CalcDriverCornerModifier();
  ExecutePitstopRequest(true);
  StartRoutine(MistakeProcessing());
}

void RacingAI::OnInitRace() {
  if (Wetness() > 0) {
    ChangeTires(kWetTires);
  } else if (IsPlayerCar()) {
    ChangeTires(startTires);
  } else {
    // The roll comes second in the condition, so cars at grid positions 0 to 4 draw no number.
    // Swapping the two would change the sequence of draws.
    ChangeTires(startGridPosition >= kFirstHardStarter && RollPercent(kHardStartPercent) ? kHardTires : kSoftTires);
  }
  PlaceOnGrid();
  calc_driverCornerModifier = CalcDriverCornerModifier();
  GetFastestLapTime(setup_wings, setup_gears);
}

void RacingAI::OnStartRace() {
  sectorHistory.clear();
  started = true;
  StartRoutine(MistakeProcessing());
}

void RacingAI::Update() {
  if (!started) return;
  // A pause takes orders but draws no numbers, so its length cannot change the race.
  CheckForPit();
  if (Time::Delta() == 0) return;

  calc_slipstreamModifier = CalcSlipstreamModifier();
  lastPathPosition = GetTrackPosition();
  AdvanceTiming();
  SampleAI();
  SampleRaw();
  ++frameInWaypoint;
}

void RacingAI::OnFinish() {
  // `ApplyDNF` sets `finished` too, so a retired car that gets here keeps the position it was
  // given.
  if (finished) return;
  finished = true;
  finishPosition = racePosition;
  _driver->tireStrategy = _driver->attackingStrategy = _driver->defensiveStrategy = DriverAI::Strategy::Ease;
  _driver->pitNow = true;
  RequestStop();
  if (finishPosition == 1) Announce(Translate("WINS THE RACE!"));
}

void RacingAI::ApplyDNF() {
  // Places are given out from the back: of 20 cars the first to retire is 20th, the next 19th. The
  // count must come before this car's own `dnf` is set, or each place would be one too low.
  racePosition = finishPosition = std::ssize(_manager->cars) - std::ranges::count_if(_manager->cars, &RacingAI::dnf);
  dnf = finished = true;
  if (IsPlayerCar()) Announce(Translate("RETIRES") + " (DNF)");
}

// Grid positions count from 0, which stands at the start position itself. Each further one is a
// gap behind, with odd and even positions on different sides.
void RacingAI::PlaceOnGrid() {
  PlaceAt(_track->startPosition - startGridPosition * _track->gridGap,
          startGridPosition % 2 == 1 ? _track->gridOffset1 : _track->gridOffset2);
}

void RacingAI::PlaceAt(float position, float offset) {
  SetOffset(offset);
  path->SetPosition(position);
  // Both are read back from the path after the move, so the next frame does not see a jump from
  // the old place.
  lastPathPosition = lastPathPositionLateUpdate = GetTrackPosition();
  const std::vector<float>& waypoints = path->path->Waypoints();
  // The first waypoint beyond the car, wrapping at the end of the lap. With waypoints at 0, 0.25,
  // 0.5 and 0.75, position 0.3 gives 2, and 0.8 gives 4, which becomes 0. The waypoints must be in
  // rising order and not empty.
  _waypoint = (std::ranges::upper_bound(waypoints, GetTrackPosition()) - waypoints.begin()) % waypoints.size();
  lastWaypoint = kNoWaypointYet;
}

bool RacingAI::IsPlayerCar() const { return _driver->team && !_driver->team->aiTeam; }

bool RacingAI::IsQualiDone() const {
  // When time runs out, a car that is on a lap, with no stop under way and not on its out lap, is
  // not done yet.
  return _manager->InRaceMode() || (_manager->GetRemainignQualiTime() <= 0 && (doPitstop || pitsEnter || outLap));
}

RacingAI* RacingAI::GetCarLeading() const {
  // Race positions count from 1 and the sorted list from 0: third place finds the car ahead at
  // index 1 and the one behind at index 3. The leader has none ahead, and the last car none
  // behind.
  return racePosition > 1 ? _manager->carsRacePositionSorted[racePosition - 2] : nullptr;
}

RacingAI* RacingAI::GetCarTrailing() const {
  const std::vector<RacingAI*>& order = _manager->carsRacePositionSorted;
  return racePosition < std::ssize(order) ? order[racePosition] : nullptr;
}

float RacingAI::CarLengthsTo(const RacingAI& other) const {
  return PathGap(GetTrackPosition(), other.GetTrackPosition()) / _track->trackPositionCarLength;
}

void RacingAI::SetBodyStyle(int style) {
  for (Livery* livery : GetObject().GetAllInChildren<Livery>(true)) livery->SetScheme(style);
}

void RacingAI::DebugTrace(std::string_view msg) const {
  if (debugTrace) LogInfo("{} [{}]", msg, GetObject().name);
}

void RacingAI::Announce(std::string_view news) const {
  if (_messages) _messages->ShowRaceMessage(fmt::format("{} {}", _messages->FormatDriverName(*this), news));
}

float RacingAI::Wetness() const { return _weather ? _weather->wet : 0; }

bool RacingAI::IsRaining() const { return _weather && _weather->IsRaining(); }

}  // namespace pitwall
