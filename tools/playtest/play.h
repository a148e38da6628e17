#pragma once

#include <string_view>

#include "engine/core/result.h"

namespace pitwall {

class Playtest;

// A player who only does what it takes to keep racing, by clicking what the screens offer.

/// The championship that a player starts when a new season is chosen.
enum class SeasonChoice {
  /// The first in the list.
  First,
  /// The highest that the player's level opens, the one whose title raises the level.
  OwnLevel,
};

/// From wherever the game is to the idle hub of a running season: consent, start, a new season, the sync.
Result<> PlayToHub(Playtest& game, SeasonChoice choice = SeasonChoice::First);
/// From the hub on to the race's starting grid, with qualifying done.
Result<> PlayToGrid(Playtest& game, SeasonChoice choice = SeasonChoice::First);
/// `races` race weekends, each ending on the idle hub.
Result<> PlayRaces(Playtest& game, int races, SeasonChoice choice = SeasonChoice::First);

}  // namespace pitwall
