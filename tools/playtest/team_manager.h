#pragma once

#include "engine/core/result.h"

namespace pitwall {

class Playtest;

/// What a careful player does on the idle hub between two races, by clicking through the management views: fill the
/// open sponsor slots, race seats and posts with the best it can pay, renew contracts that end soon, take clearly
/// better drivers and managers when its level offers them, take in finished research and start the project that does
/// most, grow the staff and the building, and keep the race drivers in training. It spends only cash that the team
/// can spare, and never tokens or the store. Ends on the idle hub.
Result<> ManageTheTeam(Playtest& game);

/// What even a careless player must do when a contract has ended and left either race seat empty: hire the first
/// candidate for it. Ends on the idle hub.
Result<> FillTheRaceSeats(Playtest& game);

}  // namespace pitwall
