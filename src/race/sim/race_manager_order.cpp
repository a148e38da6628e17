// Who is ahead: the ranking, the classification, and pushing overlapping cars apart.

#include "engine/core/stable_sort.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/race_manager.h"

namespace pitwall {
namespace {

/// Equal keys keep the order of `cars`.
template <class Key>
std::vector<RacingAI*> SortedDescending(const std::vector<RacingAI*>& cars, Key key) {
  // Each key is worked out once, and the sort compares only the keys, never the pointers.
  std::vector<std::pair<float, RacingAI*>> keyed;
  keyed.reserve(cars.size());
  for (RacingAI* car : cars) keyed.emplace_back(key(*car), car);
  StableSort(keyed, std::greater(), &std::pair<float, RacingAI*>::first);

  std::vector<RacingAI*> sorted(cars.size());
  std::ranges::transform(keyed, sorted.begin(), &std::pair<float, RacingAI*>::second);
  return sorted;
}

}  // namespace

std::vector<RacingAI*> RaceManager::GetCarsByRacePosition() const {
  return SortedDescending(cars, [this](const RacingAI& car) { return GetRaceSortPosition(car); });
}

std::vector<RacingAI*> RaceManager::GetCarsByTrackPosition() const {
  return SortedDescending(cars, [](const RacingAI& car) { return car.GetTrackPosition(); });
}

float RaceManager::GetRaceSortPosition(const RacingAI& car) const {
  if (InQualiMode()) {
    const float best = car.GetFastestLapTime();
    // A lap of 85 seconds gives 915 and one of 90 gives 910, so the faster car leads. A car
    // without a time gets 0 and goes last.
    return best > 0 ? 1000 - best : 0;
  }
  // With 20 cars, a car that retired in 15th gets 0.05, below a running car on lap 0, which has at
  // least 10. RankCars leaves its racePosition alone, so this key stays put.
  if (car.dnf) return (std::ssize(cars) - car.racePosition) * 0.01f;
  if (car.finished) return 10000 - car.finishPosition;
  if (!started) return 100 - car.startGridPosition;
  // The lap outweighs the track position, which is a share of a lap: lap 3 at 0.4 gives 40.4, and
  // lap 2 at 0.9 gives 30.9.
  return 10 * car.LapOnTrack() + 10 + car.GetTrackPosition();
}

bool RaceManager::IsCarInList(const RacingAI* ai, std::span<RacingAI* const> list) {
  return std::ranges::count(list, ai) > 0;
}

void RaceManager::RankCars() {
  carsTrackSorted = GetCarsByTrackPosition();
  carsRacePositionSorted = GetCarsByRacePosition();
  for (int position = 1; RacingAI * car : carsRacePositionSorted) {
    // A retired car keeps its number but still uses up a place in the count.
    if (!car->dnf) car->racePosition = position;
    ++position;
  }
}

void RaceManager::ClassifyFinishers() {
  // The positions from the beginning of the frame may be out of date, so the order at the line decides.
  StableSort(_finishers, std::greater(), &Finisher::secondsAgo);
  for (const Finisher& finisher : std::exchange(_finishers, {})) {
    // Counted afresh for each car: with three classified finishers, the next is 4th. OnFinish must
    // mark the car as finished before the next count.
    finisher.car->racePosition =
        1 + std::ranges::count_if(cars, [](const RacingAI* car) { return car->finished && !car->dnf; });
    finisher.car->OnFinish();
  }
}

void RaceManager::LateUpdate() {
  if (!started) return;
  if (!_finishers.empty()) {
    ClassifyFinishers();
    // Brings both sorted lists up to date before the collisions are handled.
    RankCars();
  }
  for (const RacingAI* ai1 : carsTrackSorted) {
    for (RacingAI* ai2 : ai1->CheckCollidingCars()) HandleCollision(*ai1, *ai2);
  }
  // Stored after the pushes, for the next frame's test of whether two cars were level.
  for (RacingAI* car : cars) car->lastPathPositionLateUpdate = car->GetTrackPosition();
}

void RaceManager::HandleCollision(const RacingAI& ai1, RacingAI& ai2) const {
  constexpr float kClearance = 0.00001f;
  // Only the car ahead pushes.
  if (ai2.CarLengthsTo(ai1) < 0) return;

  const float carLength = _track->trackPositionCarLength;
  const bool onLeft = ai2.awarenessLeft->Sees(ai1);
  const bool onRight = ai2.awarenessRight->Sees(ai1);
  if (ai2.awarenessFront->Sees(ai1)) {
    const bool wereLevel =
        std::abs(PathGap(ai2.lastPathPositionLateUpdate, ai1.lastPathPositionLateUpdate)) < carLength;
    // Cars that were already alongside did not run into each other from behind, so neither is set
    // back.
    if ((onLeft || onRight) && wereLevel) return ai2.DebugTrace("COLLISION side by side");
    ai2.path->SetPosition(ai1.GetTrackPosition() - (carLength + kClearance));
    ai2.DebugTrace("COLLISION set back");
  } else if (onLeft || onRight) {
    // Offsets grow to the right, so a car seen on the left pushes this one right. If both sides
    // see it, left wins.
    ai2.SetOffset(ai1.Offset() + (onLeft ? RacingAI::CAR_WIDTH : -RacingAI::CAR_WIDTH));
    ai2.DebugTrace("COLLISION pushed aside");
  }
}

}  // namespace pitwall
