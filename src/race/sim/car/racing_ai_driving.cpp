// How fast a car wants to go, and how it gets there.

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/race_manager.h"

namespace pitwall {

using enum TrackWaypointInfo::TrackType;

// Gives the speed from two sets of factors: below a reference of 1 the corner ones, with tyre
// grip, and from 1 up those for the straights, where grip plays no part. With both set-up values
// at 0.5 the set-up factors come to 1, so a neutral car reaches the reference itself, or 0.7 of it
// when slowed. `CanOvertake` calls this on the opponent too, which rewrites that car's
// `aii_groundModifier`.
float RacingAI::CalcCarSpeedFromReference(float referenceSpeed) {
  constexpr float kSlowGround = 0.7f;
  constexpr float kCrawl = 0.15f;

  // One wheel on slow ground is enough, and damage costs as much; the two do not add up.
  const bool slowed =
      inTrouble || std::ranges::any_of(wheels, [](const WheelToGround* wheel) { return wheel->IsWheelSlowGround(); });
  aii_groundModifier = slowed ? kSlowGround : 1;
  const float ability = referenceSpeed < 1
                            ? CalcSetupGripMod() * cornerSpeed * calc_driverCornerModifier * CalcTireGrip()
                            : CalcSetupSpeedMod() * topSpeed * calc_slipstreamModifier;
  const float speed = referenceSpeed * ability * aii_groundModifier;
  // Keeps the target above 0, so that a waypoint speed of 0 does not bring the car to rest.
  return speed > 0 ? speed : kCrawl;
}

// Draws afresh on each call, so the result has to be kept in `calc_driverCornerModifier` to hold
// steady through a corner.
float RacingAI::CalcDriverCornerModifier() const {
  return _driver->CalcGripModifier() * Random::Game().Range(0.96f, 1.02f) * _driver->ByPace(0.976f, 1.0236f);
}

float RacingAI::CalcDelayFullTrottleApex() const {
  return Random::Game().Range(0.0f, 0.1f) * _driver->ByPace(1.12f, 0.93f);
}

// Grows with the speed to lose, the present speed and poor brakes or grip. From a raw speed of 1
// down to 0.5 it is 0.5 * 208 = 104 units with `brakes` at 1, and 1.2 times that with `brakes` at
// 0.9, before the driver's pace.
float RacingAI::CalcBreakingDistance(float targetSpeed) const {
  constexpr float kFromFullSpeedToRest = 160 * 1.3f;
  const float brakes = breaking * CalcTireGrip();
  return (1 - targetSpeed) * kFromFullSpeedToRest * raw_speed * (3 - 2 * brakes) * _driver->ByPace(1.0124f, 0.988f);
}

// The bonus comes at once behind a close car. With no car in front it fades from the stored
// `calc_slipstreamModifier`: 1.045 takes 0.9 seconds to return to 1. The fading therefore needs
// the caller to store the result each time.
float RacingAI::CalcSlipstreamModifier() const {
  constexpr float kLeastSpeed = 0.7f;
  constexpr float kCarLengths = 3;
  constexpr float kBonus = 0.045f;
  constexpr float kDecayPerSecond = 0.05f;

  if (aio_cornering || raw_speed < kLeastSpeed) return 1;
  const RacingAI* ahead = GetClosestTrackPosition(awarenessFront->cars);
  if (!ahead) return std::max(1.0f, calc_slipstreamModifier - kDecayPerSecond * Time::Delta());
  return CarLengthsTo(*ahead) < kCarLengths ? 1 + kBonus * _driver->CalcSlipstreamModifier() : 1;
}

// The order decides: nobody yields in or to the pit lane, then damage counts before laps. In the
// race a car yields to one on a later lap; otherwise, one on its out lap or about to stop yields
// to one that is neither.
bool RacingAI::MustAllowToPass(const RacingAI& opponent) const {
  if (pitsEnter || opponent.pitsEnter) return false;
  if (inTrouble && !opponent.inTrouble) return true;
  if (_manager->InRaceMode()) return lap < opponent.lap;
  return (outLap || doPitstop) && !opponent.outLap && !opponent.doPitstop;
}

RacingAI* RacingAI::GetClosestTrackPosition(std::span<RacingAI* const> list) const {
  // `min_element` would return the end of an empty list, which must not be dereferenced.
  if (list.empty()) return nullptr;
  return *std::ranges::min_element(list, {}, [this](const RacingAI* other) { return std::abs(CarLengthsTo(*other)); });
}

// The order matters. Events come first, since they may take or return the automatics that are
// tested below, and they still see last frame's `aio_cornering`. `KeepDistance` comes last because
// it overrides the target speed, whoever set it.
void RacingAI::SampleAI() {
  UpdateAIEvent();
  aio_cornering = IsHeadingFor(APEX) || IsHeadingFor(EXITPOINT);
  aii_targetspeedImmediate = false;

  const bool makingRoom = aii_autosteer && Steer();
  if (aii_autothrottle) SetTargetSpeed(makingRoom);
  // Also when an event has the throttle, or the car would go on braking all the way to the next corner.
  if (aio_cornering) aio_breaking = false;
  KeepDistance();
}

bool RacingAI::Steer() {
  if (MakeRoom()) return true;
  const float offset = Offset();
  // A positive offset is to the right, so the way back to the line needs space on the left.
  if (offset == 0 || IsMoving() || !(offset > 0 ? HasScapeLeft() : HasScapeRight())) return false;
  if (inTrouble) {
    MoveRecenter("rai_1546", 1, true);
  } else {
    // Returns faster from further out: an offset of 2 gives the least speed of 1, 12 gives 3, and
    // from 16 on it stays at 4.
    MoveRecenter("rai_1547", std::clamp(0.25f * std::abs(offset), 1.0f, 4.0f), true);
  }
  return false;
}

// Moves to the outside of the corner for a car that must be let past. The result is true only once
// the car is a full width off the line; until then it is false, and `SetTargetSpeed` does not slow
// the car yet. An apex without a side starts no move.
bool RacingAI::MakeRoom() {
  constexpr float kLooksBackCarLengths = 4;
  constexpr float kSteerSpeed = 3;

  const auto wantsPast = [this](const RacingAI* other) {
    // Measured from the other car, so a positive lead means that it is behind this one.
    const float lead = other->CarLengthsTo(*this);
    return lead > 0 && lead < kLooksBackCarLengths && MustAllowToPass(*other);
  };
  if (!IsHeadingFor(APEX) || std::ranges::none_of(_manager->cars, wantsPast)) return false;

  if (Waypoint().side == TrackWaypointInfo::TrackSide::LEFT) {
    if (Offset() >= CAR_WIDTH) return true;
    Move("rai_1511", MoveType::Right, kSteerSpeed, true, CAR_WIDTH);
  } else if (Waypoint().side == TrackWaypointInfo::TrackSide::RIGHT) {
    if (std::abs(Offset()) >= CAR_WIDTH) return true;
    Move("rai_1519", MoveType::Left, kSteerSpeed, true, CAR_WIDTH);
  }
  return false;
}

// Before a slower waypoint the car keeps the speed of the one behind it until the braking point.
// With 1 behind and 0.5 ahead, the reference stays 1 and then drops to 0.5. `aio_breaking` holds
// it there, without testing the distance again, until `SampleAI` clears the flag in the corner.
void RacingAI::SetTargetSpeed(bool makingRoom) {
  constexpr float kMakingRoom = 0.8f;

  const float ahead = Waypoint().speed;
  const float behind = _track->Waypoint(_waypoint - 1).speed;
  float reference = ahead;
  float share = 1;
  bool onStraight = false;
  if (ahead >= 1) {
    // Stays at corner speed until the delay has run out, so that drivers get on the throttle at
    // different moments.
    if (IsHeadingFor(EXITPOINT) && calc_delayFullTrottleApex > 0) {
      calc_delayFullTrottleApex -= Time::Delta();
      reference = behind;
    }
    onStraight = IsHeadingFor(STRAIGHT);
  } else if (!aio_breaking) {
    if (IsHeadingFor(APEX)) {
      // A damaged car is already slowed by the ground modifier and is not slowed again here.
      if (makingRoom && !inTrouble) share = kMakingRoom;
    } else if (HasReachedBrakingPoint()) {
      aio_breaking = true;
    } else {
      reference = behind;
      onStraight = behind >= 1;
    }
  }
  aii_targetspeed = share * CalcCarSpeedFromReference(reference);
  ApplyThrottleVariation(onStraight);
}

bool RacingAI::HasReachedBrakingPoint() const {
  const TrackWaypointInfo& waypoint = Waypoint();
  // A car that is already slower than the corner has nothing to brake for.
  if (waypoint.type != TURNIN || waypoint.speed >= raw_speed) return false;
  const float distance = glm::distance(GetObject().Position(), waypoint.position);
  return distance <= CalcBreakingDistance(waypoint.speed) * aii_breakDistanceMultiplier;
}

void RacingAI::ApplyThrottleVariation(bool onStraight) {
  constexpr float kVariation = 0.01f;
  constexpr float kMistake = 0.7f;
  // Added after the factors, so it weighs more in slow corners: 0.01 is 2% of a target of 0.5.
  if (!onStraight) aii_targetspeed += Random::Game().Range(-kVariation, kVariation);
  if (calcMistake) aii_targetspeed *= kMistake;
}

// Close behind, a faster car takes over the speed of the one ahead in the same frame. Further back
// it merely lowers its target and brakes normally, if the other is under way and not accelerating:
// behind a car at 0.6 this starts above 0.78.
void RacingAI::KeepDistance() {
  constexpr float kKeepCarLengths = 1.4f;
  constexpr float kKeepCarLengthsInCorners = 1.1f;
  constexpr float kMuchFaster = 1.3f;
  constexpr float kUnderWay = 0.3f;

  aio_tailing = false;
  const RacingAI* ahead = GetClosestTrackPosition(awarenessFront->cars);
  if (!ahead || pitsEnter || !aii_autokeepposition) return;

  if (CarLengthsTo(*ahead) < (aio_cornering ? kKeepCarLengthsInCorners : kKeepCarLengths)) {
    // Leaves the target alone, so a slower car can still speed up until it matches the one ahead.
    if (raw_speed <= ahead->raw_speed) return;
    aii_targetspeed = ahead->raw_speed;
    aii_targetspeedImmediate = aio_tailing = true;
  } else if (!aio_cornering && !aio_breaking && ahead->raw_speed > kUnderWay &&
             raw_speed > kMuchFaster * ahead->raw_speed && ahead->raw_speed >= ahead->aii_targetspeed) {
    aii_targetspeed = ahead->raw_speed;
    DebugTrace("AVOID!");
  }
}

void RacingAI::SampleRaw() {
  // For each second. Steering is in world units at a steering speed and a raw speed of 1.
  constexpr float kAcceleration = 0.3f;
  constexpr float kDeceleration = 0.5f;
  constexpr float kSteering = 10;
  constexpr float kWearsAbove = 0.05f;

  const float seconds = Time::Delta();
  // Also caps targets set by events. The call refreshes `aii_groundModifier` as well, which the
  // acceleration below depends on.
  aii_targetspeed = std::min(aii_targetspeed, CalcCarSpeedFromReference(1));
  if (aii_targetspeedImmediate) {
    raw_speed = aii_targetspeed;
  } else if (raw_speed < aii_targetspeed) {
    const float drive = CalcTireGrip() * aii_groundModifier * calc_slipstreamModifier * aii_accelerationMultiplier *
                        acceleration * CalcSetupAccelerationMod();
    // Stops exactly at the target instead of swinging around it. With all factors at 1, full speed
    // from rest takes about 3.3 seconds.
    raw_speed = std::min(raw_speed + seconds * kAcceleration * drive, aii_targetspeed);
  } else {
    raw_speed = std::max(raw_speed - seconds * kDeceleration * breaking * CalcTireGrip(), aii_targetspeed);
  }

  // Scaled by speed, so a standing car does not slide sideways. A steering speed of 3 at a raw
  // speed of 0.5 moves it 15 units a second.
  if (aii_steer != 0) SetOffset(Offset() + seconds * aii_steer * raw_speed * kSteering);
  path->velocityBias = raw_speed * _track->speedBias;
  if (raw_speed > kWearsAbove)
    GetCurrentTires().wear = std::min(1.0f, GetCurrentTires().wear + seconds * CalcTireWear());
}

}  // namespace pitwall
