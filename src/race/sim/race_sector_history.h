#pragma once

namespace pitwall {

/// What a timed car writes down at each waypoint. Times are game seconds.
struct RaceSectorHistory {
  int racePosition = 0;
  /// The sector waypoints passed on this lap, the start line that completes it included.
  int sector = 0;
  /// In the race, the record that completes a lap already carries the new number.
  int lap = 0;
  bool lapComplete = false;
  bool sectorComplete = false;
  /// Since the car's previous record.
  float sectorTime = 0;
  float lapTime = 0;
  /// On the race manager's `totalRaceTime`.
  float totalTime = 0;
  float setup_wings = 0;
  float setup_gear = 0;
};

}  // namespace pitwall
