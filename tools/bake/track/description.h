#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/track/layout.h"

namespace pitwall {

/// A track's file as it was written: a polygon whose points are rounded off.
struct TrackDescription {
  struct Point {
    Vec3 position{0};
    float radius = 0;
  };

  std::string name;
  TrackTheme theme = TrackTheme::Coast;
  int laps = 0;
  float chanceRain = 0;
  float width = 0;
  int pitSide = 1;
  bool pitIsShort = false;
  /// In the order of driving. The main straight leads from the last to the first.
  std::vector<Point> points;
};

Result<TrackDescription> ReadTrackDescription(std::string_view text);

}  // namespace pitwall
