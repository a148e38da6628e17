#pragma once

#include <array>
#include <span>
#include <string>

namespace pitwall {

struct DriverInfo;
class SponsorResource;

/// Championship points for places 1 to 20.
constexpr std::array<int, 20> kPointsForPlace = {25, 18, 15, 12, 10, 8, 6, 4, 2, 1};

/// Awards the points of one race to the drivers in finishing order, as many as there are. Gives the best place of a
/// player's driver, from 1, or -1 when the field has none.
int AwardRacePoints(std::span<DriverInfo* const> results);

/// What the main sponsor's race objective came to.
struct RaceObjective {
  /// The place to reach or beat; -1 without a main sponsor.
  int objective = -1;
  bool reached = false;
  int bonus = 0;

  static RaceObjective Of(const SponsorResource& mainSponsor, int bestPlayerPlace);
  /// Rich text: the objective, its outcome and the bonus, one to a line.
  std::string Describe() const;
};

}  // namespace pitwall
