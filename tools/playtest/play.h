#pragma once

#include <string_view>

#include "engine/core/result.h"

namespace pitwall {

class Playtest;

// A player who only does what it takes to keep racing, by clicking what the screens offer.

/// Who plays.
enum class Player {
  /// Starts the first championship of the list and leaves the cars to themselves.
  Idle,
  /// Starts the highest championship that the level opens, the one whose title raises it; sends both cars out in
  /// qualifying, and brings a car in when its driver asks for tires or it is damaged.
  Sensible,
};

/// From wherever the game is to the idle hub of a running season: consent, start, a new season, the sync.
Result<> PlayToHub(Playtest& game, Player player = Player::Idle);
/// From the hub on to the race's starting grid, with qualifying done.
Result<> PlayToGrid(Playtest& game, Player player = Player::Idle);
/// `races` race weekends, each ending on the idle hub.
Result<> PlayRaces(Playtest& game, int races, Player player = Player::Idle);

}  // namespace pitwall
