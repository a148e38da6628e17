#pragma once

#include <string_view>

#include "engine/core/result.h"

namespace pitwall {

class Playtest;

// A player who only does what it takes to keep racing, by clicking what the screens offer.

/// From wherever the game is to the idle hub of a running season: consent, start, a new season, the sync.
Result<> PlayToHub(Playtest& game);
/// From the hub on to the race's starting grid, with qualifying done.
Result<> PlayToGrid(Playtest& game);
/// `races` race weekends, each ending on the idle hub.
Result<> PlayRaces(Playtest& game, int races);

}  // namespace pitwall
