// Which battle event a car starts, and how it gets its controls back.

#include "race/sim/car/racing_ai.h"
#include "race/sim/dice.h"
#include "race/sim/events/ai_apex_battle.h"
#include "race/sim/events/ai_battle_clean_overtake.h"
#include "race/sim/events/ai_overrun_breakpoint.h"
#include "race/sim/events/ai_pass_traffic.h"
#include "race/sim/events/ai_start.h"
#include "race/sim/race_manager.h"

namespace pitwall {

using enum DriverAI::Strategy;
using enum TrackWaypointInfo::TrackSide;
using enum TrackWaypointInfo::TrackType;

// A car that leads an event or takes part in one starts no other. When its own ends, the next can
// begin in the same frame.
void RacingAI::UpdateAIEvent() {
  if (aii_event && aii_event->OnUpdate()) OnEndAIEvent();
  if (aii_event || aii_slave) return;
  aii_event = GenerateAIEvent();
  if (aii_event) OnStartAIEvent();
}

// Marks the other cars before the event starts, so that they do not begin events of their own
// meanwhile.
void RacingAI::OnStartAIEvent() {
  for (RacingAI* other : aii_event->cars) {
    if (other != this) other->aii_slave = aii_event;
  }
  aii_event->OnStart(*_manager);
}

void RacingAI::OnEndAIEvent() {
  // Empties `aii_event` before `OnEnd` runs, while the local pointer keeps the event alive until
  // its cars have been reset.
  const std::shared_ptr<AIEvent> event = std::exchange(aii_event, nullptr);
  event->OnEnd();
  for (RacingAI* participant : event->cars) {
    participant->ResetAfterEvent();
    if (participant != this) participant->aii_slave = nullptr;
  }
}

void RacingAI::ResetAfterEvent() {
  // In the pit lane the stop keeps the controls.
  if (!pitsEnter) aii_autothrottle = aii_autosteer = true;
  aii_autokeepposition = true;
  aii_breakDistanceMultiplier = aii_accelerationMultiplier = 1;
}

Routine RacingAI::TerminateAIEvents() {
  // A car can be drawn into several, and `aii_slave` names only the last.
  for (const RacingAI* leader : _manager->cars) {
    // A copy, because the leader drops its own pointer when the event ends, possibly while this
    // routine still waits for it.
    const std::shared_ptr<AIEvent> event = leader->aii_event;
    if (event && RaceManager::IsCarInList(this, event->cars)) co_await event->RequestEnd();
  }
}

// The order sets the priority: the start, passing a damaged car, an attack, then the apex. A car
// ahead that offers no opening does not rule out an apex event.
std::shared_ptr<AIEvent> RacingAI::GenerateAIEvent() {
  constexpr float kAttacksWithinCarLengths = 2;

  if (pitsEnter || inTrouble) return nullptr;
  // 0 marks a start that is still to come, so the draw happens once and later calls go on to the
  // other events.
  if (calc_startWheelSpin == 0) {
    calc_startWheelSpin = GenerateWheelSpinStart();
    return std::make_shared<AIStart>(*this, calc_startWheelSpin);
  }
  if (RacingAI* ahead = GetClosestTrackPosition(awarenessFront->cars)) {
    if (ahead->inTrouble && !aio_breaking && !aio_cornering) {
      return std::make_shared<AIPassTraffic>(*this, *ahead, Waypoint().side != LEFT);
    }
    const int side = CarLengthsTo(*ahead) < kAttacksWithinCarLengths ? CanOvertake(*ahead) : 0;
    if (side != 0) return std::make_shared<AIBattleCleanOvertake>(*this, *ahead, side < 0);
  }
  return IsHeadingFor(APEX) ? GenerateApexEvent() : nullptr;
}

// The nearest car on the outside of the corner becomes the rival, and a battle with it takes
// precedence over a mistake.
std::shared_ptr<AIEvent> RacingAI::GenerateApexEvent() {
  constexpr float kSlowCorner = 0.5f;

  const TrackWaypointInfo& apex = Waypoint();
  if (apex.side != CENTER) {
    const AwarenessTrigger& outside = *(apex.side == LEFT ? awarenessRight : awarenessLeft);
    if (RacingAI* rival = GetClosestTrackPosition(outside.cars))
      return std::make_shared<AIApexBattle>(*this, *rival, apex.side == LEFT);
  }
  // Restricted to the first frame at the waypoint, or the chance would be rolled again in each
  // frame and depend on the frame rate.
  if (_driver->tireStrategy == Ease || frameInWaypoint != 0 || apex.speed > kSlowCorner) return nullptr;
  // Two draws: at a chance of 2, two corners in a hundred get as far as `OnHandleMistake`, which
  // can still give 0 and so no event.
  const int severity = RollPercent(genericMistakeChance) ? OnHandleMistake(false) : 0;
  return severity > 0 ? std::make_shared<AIOverrunBreakpoint>(*this, severity) : nullptr;
}

// Cheap tests of position and state come before those of speed and space. The offset must be
// exactly 0, which works because `RunMove` sets a recentred car to its target precisely.
int RacingAI::CanOvertake(RacingAI& opponent) {
  constexpr float kNearPitEntry = 0.7f;
  constexpr float kClearlyFaster = 1.055f;

  const auto aboutToPit = [](const RacingAI& ai) { return ai.doPitstop && ai.GetTrackPosition() > kNearPitEntry; };
  if (aboutToPit(*this) || aboutToPit(opponent) || Offset() != 0 || opponent.aii_event || opponent.aii_slave) return 0;
  if (aio_cornering || (aio_breaking && _driver->attackingStrategy != Risky)) return 0;

  const bool cautious = _driver->attackingStrategy == Ease && !opponent.MustAllowToPass(*this);
  if (cautious && opponent.Driver().defensiveStrategy == Risky) return 0;
  // Such a driver needs a clear advantage: against an opponent capable of 1, this car must be
  // capable of more than 1.055.
  if (cautious || MustAllowToPass(opponent)) {
    if (CalcCarSpeedFromReference(1) <= kClearlyFaster * opponent.CalcCarSpeedFromReference(1)) return 0;
  }

  if (raw_speed < opponent.raw_speed || !(IsHeadingFor(STRAIGHT) || IsHeadingFor(TURNIN))) return 0;
  // Passes on the right before a left-hand corner and on the left otherwise, also where the
  // waypoint has no side. If that side is taken, the other is not tried.
  if (Waypoint().side == LEFT) return HasScapeRight() ? 1 : 0;
  return HasScapeLeft() ? -1 : 0;
}

// The modifier raises the lower end of the range: at 1 the draw lies between 0.9735 and 1.
float RacingAI::GenerateWheelSpinStart() const {
  return Random::Game().Range((_driver->CalcStartWheelSpinModifier() - 0.01f) * 0.65f + 0.33f, 1.0f);
}

}  // namespace pitwall
