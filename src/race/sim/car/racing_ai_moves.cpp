// Moving sideways, and whether there is a car in the way.

#include "race/sim/car/racing_ai.h"
#include "race/sim/race_manager.h"

namespace pitwall {

RoutineHandle RacingAI::Move(std::string_view tag, MoveType mt, float steerSpeed, bool abortOnObstruction,
                             float distance) {
  // The caller gets an empty handle, and `lastMove` keeps the tag of the move that is running.
  if (_movement) return {};
  lastMove = tag;
  // On the car, so that the move is finished properly even if whoever waits for it is stopped.
  return StartRoutine(RunMove(mt, steerSpeed, abortOnObstruction, distance));
}

RoutineHandle RacingAI::Move(std::string_view tag, bool left, float steerSpeed, bool abortOnObstruction,
                             float distance) {
  return Move(tag, left ? MoveType::Left : MoveType::Right, steerSpeed, abortOnObstruction, distance);
}

RoutineHandle RacingAI::MoveRecenter(std::string_view tag, float steerSpeed, bool abortOnObstruction) {
  // The distance has no effect here, since `RunMove` aims a recentring move at 0.
  return Move(tag, MoveType::Recenter, steerSpeed, abortOnObstruction, CAR_WIDTH);
}

// Fixes side and target at the start, then steers through `aii_steer`, which `SampleRaw` turns
// into an offset. An obstruction or abort leaves the car where it has got to.
Routine RacingAI::RunMove(MoveType mt, float steerSpeed, bool abortOnObstruction, float distance) {
  const bool recenter = mt == MoveType::Recenter;
  const bool left = recenter ? Offset() > 0 : mt == MoveType::Left;
  const float direction = left ? -1 : 1;
  const float target = recenter ? 0 : Offset() + direction * distance;
  // The sign makes one test serve both sides: going left from 0 to -2, an offset of -2.1 gives
  // -0.1, so the car has arrived.
  const auto arrived = [&] { return direction * (target - Offset()) <= 0; };
  // Looks at the side the car is moving towards, not at the one it leaves.
  const auto obstructed = [&] { return abortOnObstruction && !(left ? HasScapeLeft() : HasScapeRight()); };

  _movement = true;
  aii_steer = direction * steerSpeed;
  while (!arrived() && !obstructed() && !_movementAbort) co_await EndOfFrame();
  // Without the last frame's overshoot, which would depend on the frame rate.
  if (arrived()) SetOffset(target);
  aii_steer = 0;
  _movement = false;
}

RoutineHandle RacingAI::MoveAbort() { return StartRoutine(AbortMove()); }

// The flag stays up until the move has ended and must then come down, or the next move would stop
// at once.
Routine RacingAI::AbortMove() {
  _movementAbort = true;
  co_await MoveWaitDone();
  _movementAbort = false;
}

Wait RacingAI::MoveWaitDone() const {
  return Until([this] { return !_movement; });
}

std::vector<RacingAI*> RacingAI::CheckCollidingCars() const {
  std::vector<RacingAI*> colliding;
  for (RacingAI* other : _manager->cars) {
    if (other != this && IsColliding(*other)) colliding.push_back(other);
  }
  return colliding;
}

// Cars touch when they are close both along the road and across it. With a width of 2, offsets of
// 0 and 0.9 overlap, while 0 and 1 do not, as the limits are exclusive. A car in the pit lane
// touches nobody, since its offset says nothing about cars on the track.
bool RacingAI::IsColliding(const RacingAI& opponent) const {
  return !pitsEnter && !opponent.pitsEnter &&
         IsCarInPathPositionRange(opponent, GetTrackPosition(), _track->trackPositionCarLength) &&
         IsCarInOffcenterRange(opponent, Offset() - CAR_WIDTH / 2, Offset() + CAR_WIDTH / 2);
}

bool RacingAI::IsCarInPathPositionRange(const RacingAI& ai, float position, float range) {
  // The absolute gap treats cars ahead and behind alike.
  return std::abs(PathGap(position, ai.GetTrackPosition())) < range;
}

bool RacingAI::IsCarInOffcenterRange(const RacingAI& ai, float xleft, float xright) {
  return ai.Offset() > xleft && ai.Offset() < xright;
}

}  // namespace pitwall
