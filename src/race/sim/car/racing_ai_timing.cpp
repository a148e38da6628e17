// Waypoints, laps and the timing log. A waypoint is passed somewhere within a frame; `secondsAgo` takes the rest of the
// frame off again, so that times do not come in steps of the frame rate.

#include "engine/core/time.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/race_manager.h"
#include "race/sim/racing_team.h"

namespace pitwall {

// Passing waypoint 0 is what counts a lap, yet the car can still be short of position 0 then.
// Until it crosses, it belongs to the lap before.
int RacingAI::LapOnTrack() const {
  const bool behindTheLine =
      (lastWaypoint == kNoWaypointYet || lastWaypoint == 0) && PathGap(0, GetTrackPosition()) < 0;
  return behindTheLine ? lap - 1 : lap;
}

float RacingAI::GetLastLapTime() const {
  const auto last =
      std::find_if(sectorHistory.rbegin(), sectorHistory.rend(), std::mem_fn(&RaceSectorHistory::lapComplete));
  return last == sectorHistory.rend() ? 0 : last->lapTime;
}

// Of equal laps the latest wins. The result points into sectorHistory, which OnSector appends to,
// so callers read it at once and do not keep it.
const RaceSectorHistory* RacingAI::FastestLap() const {
  const RaceSectorHistory* fastest = nullptr;
  for (const RaceSectorHistory& record : sectorHistory) {
    if (record.lapComplete && (!fastest || record.lapTime <= fastest->lapTime)) fastest = &record;
  }
  return fastest;
}

float RacingAI::GetFastestLapTime() const {
  const RaceSectorHistory* fastest = FastestLap();
  return fastest ? fastest->lapTime : 0;
}

float RacingAI::GetFastestLapTime(float& setupWings, float& setupGear) const {
  const RaceSectorHistory* fastest = FastestLap();
  setupWings = fastest ? fastest->setup_wings : 0.5f;
  setupGear = fastest ? fastest->setup_gear : 0.5f;
  return fastest ? fastest->lapTime : 0;
}

// Both clocks are held at zero while nothing is to be timed. A pit lane visit stops them in
// qualifying only; in a race it is part of the lap.
void RacingAI::AdvanceTiming() {
  const bool timed = !outLap && !finished && !(pitsEnter && _manager->InQualiMode());
  lapTimeProgress = timed ? lapTimeProgress + Time::Delta() : 0;
  sectorTimeProgress = timed ? sectorTimeProgress + Time::Delta() : 0;
}

void RacingAI::OnChangeWaypoint(int wp, float secondsAgo) {
  const int count = std::ssize(_track->waypoints);
  const bool first = lastWaypoint == kNoWaypointYet;
  // A car that was pushed back passes the same waypoint again.
  if (!first && wp != lastWaypoint + 1) return;
  HeadFor((wp + 1) % count);
  // A run begins behind the start line.
  if (first && wp > count / 2) return;
  // The last waypoint is stored as -1 so that the order test above accepts 0 next. With 10
  // waypoints, 9 becomes -1, and -1 + 1 is 0.
  lastWaypoint = wp == count - 1 ? -1 : wp;

  if (_manager->InQualiMode()) {
    if (doPitstop || pitsEnter) {
      _driver->tireStrategy = DriverAI::Strategy::Ease;
    } else if (outLap && wp == count - 1) {
      _driver->tireStrategy = DriverAI::Strategy::Risky;
    }
  }
  // The first waypoint accepted only starts the sequence, so crossing the line after the start
  // does not count as a completed lap.
  if (first || finished) return;
  if (wp == 0) return OnLap(secondsAgo);
  OnSector(false, _track->waypoints[wp].isSector, secondsAgo);
}

void RacingAI::HeadFor(int waypoint) {
  _waypoint = waypoint;
  frameInWaypoint = 0;
  if (IsHeadingFor(TrackWaypointInfo::TrackType::APEX)) calc_delayFullTrottleApex = CalcDelayFullTrottleApex();
  if (IsHeadingFor(TrackWaypointInfo::TrackType::TURNIN)) calc_driverCornerModifier = CalcDriverCornerModifier();
}

void RacingAI::OnLap(float secondsAgo) {
  if (_manager->InRaceMode()) {
    ++lap;
    if (_driver->team) _driver->team->OnLap(*this);
    // In a race of 10 laps the flag falls when lap becomes 11. The car is then reported without a
    // sector record or a reset of its clocks.
    if (lap > _track->laps) return _manager->ReportFinish(*this, secondsAgo);
  }
  // Comes before outLap is cleared, so that the out-lap leaves no record. In a race, lap has
  // already gone up, and the closing record carries the new number.
  OnSector(true, true, secondsAgo);

  if (_manager->InQualiMode() && !doPitstop) {
    // An AI car's run is one timed lap.
    if (!IsPlayerCar() && !pitsEnter && !outLap) {
      RequestStop();
    } else if (_manager->GetRemainignQualiTime() <= 0) {
      _driver->pitNow = true;
      RequestStop();
    }
  }
  if (!pitsEnter) outLap = false;
  sector = 0;
  // The new lap began at the waypoint, not at this frame. If the clock shows 80.010 and the
  // waypoint was 0.006 ago, the lap took 80.004 and the next one starts at 0.006.
  lapTimeProgress = sectorTimeProgress = secondsAgo;
}

void RacingAI::OnSector(bool isLapFinal, bool isSectorFinal, float secondsAgo) {
  if (outLap || (pitsEnter && _manager->InQualiMode())) return;
  if (isSectorFinal) ++sector;
  // Every timed waypoint gets a record, whether or not it ends a sector, and sectorTime runs from
  // the record before.
  sectorHistory.push_back({.racePosition = racePosition,
                           .sector = sector,
                           .lap = lap,
                           .lapComplete = isLapFinal,
                           .sectorTime = sectorTimeProgress - secondsAgo,
                           .lapTime = lapTimeProgress - secondsAgo,
                           .totalTime = _manager->totalRaceTime - secondsAgo,
                           .setup_wings = setup_wings,
                           .setup_gear = setup_gears});
  sectorTimeProgress = secondsAgo;
}

}  // namespace pitwall
