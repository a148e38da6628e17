// Tyres, when to stop, and the stop itself.

#include "engine/assets/localisation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/analytics/event_tracking.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/dice.h"
#include "race/sim/race_manager.h"

namespace pitwall {

// Wear is kept per compound, so the reset makes the set new even when the car refits the compound
// it came in on. Punctures end here, not in RepairBodywork.
void RacingAI::ChangeTires(int type) {
  currentTires = std::clamp(type, 0, kCompoundCount - 1);
  GetCurrentTires().Reset();
  for (WheelToGround* wheel : wheels) wheel->puncture = false;
}

float RacingAI::CalcTireGrip() const { return GetCurrentTires().GripAt(Wetness()); }

// Braking counts before cornering when both are set. A tireEndurance of 1 leaves the rate alone
// and 0 doubles it. With every other factor at 1, braking wears 0.042 a second and a straight
// 0.014.
float RacingAI::CalcTireWear() const {
  constexpr float kWearPerSecond = 0.014f;
  const float load = aio_breaking ? 3 : aio_cornering ? 2 : 1;
  return GetCurrentTires().WearRateAt(Wetness()) * load * _driver->ByPace(0.815f, 1.2f) *
         _driver->CalcTireWearModifier() * (2 - tireEndurance) * kWearPerSecond;
}

void RacingAI::DoPitstopCommand(int tires) {
  if (doPitstop || pitsEnter || finished || _driver->pitNow) return;
  _driver->pitNow = true;
  _driver->pitTires = tires;
  stayOut = false;
}

// Works until the car has turned in. Clearing doPitstop ends both waits in ReachPitEntry, and
// PitStop then returns without having touched the controls.
void RacingAI::CancelPitstop() {
  if (_driver->pitNow && !pitsEnter) _driver->pitNow = doPitstop = false;
}

void RacingAI::CheckForPit() {
  if (doPitstop) return;
  const bool worn = GetCurrentTires().IsWorn();
  const bool needed = worn || GetCurrentTires().IsWrongFor(Wetness(), IsRaining());
  // A finished car took the flag on its way out of the pit lane.
  if (finished || (IsPlayerCar() && _driver->pitNow)) {
    RequestStop();
  } else if (!IsPlayerCar()) {
    // In a race of 20 laps an AI car last comes in for tyres on lap 18, while a player is still
    // asked on lap 19.
    if (needed && lap < _track->laps - 1) RequestStop();
  } else if (needed && !stayOut && lap < _track->laps) {
    AskForStop(worn ? "LOSING GRIP ON MY TIRES" : "LOSING GRIP IN THE WET!");
  }
}

void RacingAI::AskForStop(std::string_view term) {
  // Keeps CheckForPit from asking again at every check, until a new order or a completed stop
  // clears it.
  stayOut = true;
  if (_messages) _messages->ShowDriverPitMessage(*this, Translate(term));
}

void RacingAI::RequestStop() {
  doPitstop = true;
  ExecutePitstopRequest(false);
}

void RacingAI::ExecutePitstopRequest(bool inPits) {
  // One routine at a time drives the car through a stop, so a request during a running one is
  // dropped. PitstopFixer has to stop the old routine before it can start another.
  if (pitStopCR.IsRunning()) return;
  failPitEntry = false;
  pitStopCR = StartRoutine(PitStop(inPits));
}

void RacingAI::TakeControls(bool forPitLane) {
  pitsEnter = forPitLane;
  aii_autosteer = aii_autothrottle = !forPitLane;
}

Routine RacingAI::PitStop(bool isInPits) {
  doQuali = false;
  if (isInPits) {
    TakeControls(true);
    aii_targetspeed = 0;
  } else {
    co_await ReachPitEntry();
    if (!doPitstop) co_return;
    co_await EnterPitLane();
    // The watchdog makes the car try again on the next lap.
    if (failPitEntry) co_return;
    co_await DriveToBox();
  }

  pitsAtWork = true;
  if (_manager->InQualiMode()) {
    RepairBodywork();
    criticalTrouble = false;
    co_await WaitForQualiRun();
  } else {
    co_await Service();
  }
  // A finished car ends here and stays in its box. Its pitsAtWork remains set, so other cars do
  // not wait for it as traffic.
  co_await Until([this] { return finished || !HasPitLaneTraffic(); });
  if (!finished) co_await LeavePitLane();
}

Routine RacingAI::ReachPitEntry() {
  constexpr float kApproach = 0.25f;
  const auto toEntry = [this] { return PathGap(GetTrackPosition(), _track->pitStart); };
  co_await NextFrame();
  // The car must first be seen within 0.25 before the entry. With the entry at 0.95, a car that
  // gets the order at 0.97 is already past it, and the second wait alone would let it turn in at
  // once.
  co_await Until([&] { return !doPitstop || (toEntry() > 0 && toEntry() < kApproach); });
  co_await Until([&] { return !doPitstop || toEntry() <= 0; });
}

Routine RacingAI::EnterPitLane() {
  constexpr float kMoveAbortSeconds = 5;
  constexpr float kLatestEntry = 0.025f;
  constexpr float kSteerSpeed = 4;

  StartRoutine(PitstopFixer(stopsMade));
  pitsEnter = true;
  co_await TerminateAIEvents();
  // Has to follow the end of the events, because an event that ends hands its cars their controls
  // back.
  aii_autosteer = false;

  const RoutineHandle abort = MoveAbort();
  const double deadline = Time::Now() + kMoveAbortSeconds;
  co_await Until([&] { return !abort.IsRunning() || Time::Now() > deadline; });
  // The deadline only reports a slow abort. The wait then goes on until the move has ended, and
  // PitstopFixer is what breaks it off if that takes too long.
  if (abort.IsRunning()) EventTracking::TrackDebug("v2-MoveAbort timeout", 101);
  co_await abort.Finished();

  // With the entry at 0.95, a car at 0.96 may still turn in, but one at 0.98 is 0.03 past it and
  // too late. A position below 0.5 means that the car has already begun the next lap.
  failPitEntry = PathGap(_track->pitStart, GetTrackPosition()) > kLatestEntry || GetTrackPosition() < 0.5f;
  // Too late for this lap: the watchdog, which wakes on the failure, ends this wait and sends the car round again.
  if (failPitEntry) {
    co_await Seconds(1);
    co_return;
  }

  TakeControls(true);
  aii_targetspeed = kPitLaneSpeed;
  co_await Move("rai_717", _track->pitLeft, kSteerSpeed, false, _track->pitOffset - _track->PitSide() * Offset())
      .Finished();
}

Routine RacingAI::DriveToBox() {
  // Time at pit lane speed decides where the car stops: slot 4 gives 2 seconds, or 1.4 in a short
  // lane. A sideways move during the drive is unexpected, so it is reported and the car stops
  // early.
  const double deadline = Time::Now() + (1 + 0.25f * pitsSlot) * (_track->pitIsShort ? 0.7f : 1);
  co_await Until([&] { return IsMoving() || Time::Now() >= deadline; });
  if (IsMoving()) EventTracking::TrackDebug(fmt::format("UnxMv-{}", lastMove), 199);

  DebugTrace("STOPPING...");
  aii_targetspeed = 0;
  co_await Until([this] { return raw_speed == 0; });
}

Routine RacingAI::Service() {
  const auto job = [] { return Seconds(Random::Game().Range(3.0f, 4.0f)); };
  DebugTrace("PITSTOP");
  engineSmoking = false;
  if (criticalTrouble) {
    if (!finished) ApplyDNF();
    co_return;
  }
  co_await job();
  // A lost front wing adds a second job with its own draw, 6 to 8 seconds in all instead of 3 to
  // 4.
  if (frontWingLost) co_await job();
  RepairBodywork();
}

Routine RacingAI::WaitForQualiRun() {
  constexpr float kLooksEvery = 0.5f;
  // In laps of the car's best time: enough to wait at leisure, and the least for an out-lap that beats the clock.
  constexpr float kAmpleTime = 3;
  constexpr float kLeastTime = 1.35f;

  Random& random = Random::Game();
  while (!doQuali) {
    co_await Seconds(kLooksEvery);
    if (IsPlayerCar()) continue;

    const float remaining = _manager->GetRemainignQualiTime();
    const float best = GetFastestLapTime();
    // With a best lap of 80 seconds a run needs 108 left. At 300 the car waits 2 to 50 seconds, at
    // 150 at most 42, and at 100 it stays in. Without a lap yet, best is 0, so any time left will
    // do.
    if (const float spare = remaining - kLeastTime * best; spare > 0) {
      co_await Seconds(remaining > kAmpleTime * best ? random.Range(2.0f, 50.0f) : random.Range(0.0f, spare));
      doQuali = true;
    }
    setup_gears = random.Value();
    setup_wings = random.Value();
  }
  outLap = true;
  DebugTrace("DO QUALI");
}

bool RacingAI::HasPitLaneTraffic() const {
  constexpr float kClearCarLengths = 1.1f;
  // The caller has set its own pitsAtWork by now, which keeps the car from waiting for itself.
  const bool traffic = std::ranges::any_of(_manager->cars, [this](const RacingAI* other) {
    return other->pitsEnter && !other->pitsAtWork &&
           std::abs(PathGap(lastPathPosition, other->lastPathPosition)) <
               kClearCarLengths * _track->trackPositionCarLength;
  });
  if (traffic) DebugTrace("PIT Waiting For Traffic...");
  return traffic;
}

int RacingAI::ChooseTires() const {
  constexpr float kWetEnough = 0.5f;
  constexpr int kLapsTooManyForSofts = 6;
  if (IsPlayerCar()) return _driver->pitTires;
  if (IsRaining() || Wetness() >= kWetEnough) return kWetTires;
  if (_manager->InQualiMode() || _track->laps - lap < kLapsTooManyForSofts) return kSoftTires;
  return RollPercent(50) ? kSoftTires : kHardTires;
}

Routine RacingAI::LeavePitLane() {
  using enum DriverAI::Strategy;
  constexpr float kExitSpeed = 0.299f;
  constexpr int kNormalPacePercent = 75;

  ChangeTires(ChooseTires());
  if (!IsPlayerCar() && _manager->InRaceMode()) {
    // Comes to 75 percent Normal and 12.5 percent each for Risky and Ease.
    _driver->tireStrategy = RollPercent(kNormalPacePercent) ? Normal : RollPercent(50) ? Risky : Ease;
  }
  // Tells PitstopFixer that the stop it watches has succeeded.
  ++stopsMade;
  DebugTrace("PITEXIT");
  _driver->pitNow = pitsAtWork = false;
  aii_targetspeed = kExitSpeed;

  co_await Until([this] { return PathGap(GetTrackPosition(), _track->pitEnd) <= 0; });
  co_await Move("rai_871", !_track->pitLeft, _track->pitExitSpeed, false, _track->pitOffset * _track->pitExitPct)
      .Finished();
  stayOut = inTrouble = doPitstop = false;
  TakeControls(false);
}

Routine RacingAI::PitstopFixer(int stopMadeStart) {
  constexpr float kSecondsToReachTheBox = 12;

  const double deadline = Time::Now() + kSecondsToReachTheBox;
  co_await Until([&] { return failPitEntry || Time::Now() >= deadline; });
  // In the lane, but neither at the box nor out again since the watch began.
  const bool stuck = pitsEnter && !pitsAtWork && stopsMade <= stopMadeStart && !finished;
  if (!stuck && !failPitEntry) co_return;

  LogInfo("Reset Pitstop");
  EventTracking::TrackDebug("RstPitStop", 160);
  pitStopCR.Stop();
  TakeControls(false);
  ExecutePitstopRequest(false);
}

}  // namespace pitwall
