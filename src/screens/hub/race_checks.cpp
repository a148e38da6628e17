/*
 * Answers from the career data whether contracts are about to end and whether the team can field
 * both cars; nothing is changed here.
 */
#include "screens/hub/race_checks.h"

#include <algorithm>

#include "career/career.h"
#include "engine/assets/localisation.h"

namespace pitwall {

// With one turn remaining the coming race is the last, so 1 warns and 2 does not.
bool ExpiresThisRace(const DriverResource* driver) {
  return driver->IsUnderContract() && driver->GetRemainingTurns() <= 1;
}

bool ExpiresThisRace(const ManagerResource* manager) { return !manager->vacancy && manager->GetRemainingTurns() <= 1; }

std::string GetWarnings() {
  // The generic lambda lets one predicate serve both lists, choosing the overload by the element's
  // type.
  const auto expires = [](const auto* person) { return ExpiresThisRace(person); };
  const bool driver = std::ranges::any_of(ManagementData::Drivers().GetDrivers(), expires);
  const bool manager = std::ranges::any_of(ManagementData::Managers().GetManagers(), expires);
  if (!driver && !manager) return "";
  return Translate(driver && manager ? "Driver & Manager expires" : driver ? "Driver expires" : "Manager expires");
}

bool CanRaceCheckUI() {
  const auto drivers = ManagementData::Drivers().GetDrivers();
  // Looks for the seat number among the drivers, so one holding any seat but 0 or 1 does not
  // count.
  const auto taken = [&](int seat) { return std::ranges::find(drivers, seat, &DriverResource::seat) != drivers.end(); };
  return taken(0) && taken(1);
}

}  // namespace pitwall
