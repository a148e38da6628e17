#pragma once

// What the team looks at before it goes racing.

#include <string>

namespace pitwall {

class DriverResource;
class ManagerResource;

/// Whether the person is with the team, but only for one more race.
bool ExpiresThisRace(const DriverResource* driver);
bool ExpiresThisRace(const ManagerResource* manager);

/// The translated warning about such contracts; empty when there are none.
std::string GetWarnings();

/// Whether both race seats are taken.
bool CanRaceCheckUI();

}  // namespace pitwall
