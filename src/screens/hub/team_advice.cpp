/*
 * Collects what the staff and drivers would say to the player before the next race.
 * GatherTeamAdvice tests the career's state point by point and appends a message for each that
 * applies, so the order of the checks is the order of the list. A manager can appear more than
 * once.
 */
#include "screens/hub/team_advice.h"

#include <algorithm>

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "screens/hub/race_checks.h"

namespace pitwall {
namespace {

constexpr std::string_view kContractExpires = "My contract expires this race. Want to talk?";

bool IsCarDevInProgress() {
  return std::ranges::any_of(ManagementData::CarDev().GetProjects(), &TimedResource::IsRunning);
}

// Drivers without a contract are left out, so an idle one of those brings no advice.
bool CouldTrain(const DriverResource* driver) { return driver->IsUnderContract() && driver->currentTraining.IsIdle(); }

bool AreFacilitiesBehind() {
  const TimedResource& facilities = ManagementData::FacilitiesStaff().Facilities;
  // At level 3 the advice comes while there are fewer than 4 units; a running extension silences
  // it.
  return !facilities.IsRunning() && facilities.GetUnitAmount() < static_cast<float>(ManagementData::Player().level + 1);
}

}  // namespace

std::vector<TeamCommsMessage> GatherTeamAdvice() {
  std::vector<TeamCommsMessage> messages;
  if (ManagementData::Season().IsSeasonCompleted()) return messages;

  // A vacant post stays silent even when its advice applies, since nobody is there to give it. The
  // condition is worked out by the caller before the vacancy is looked at.
  const auto advise = [&](ManagerType post, bool applies, std::string_view term) {
    const ManagerResource& manager = ManagementData::Managers().GetManager(post);
    if (!applies || manager.vacancy) return;
    messages.push_back({.title = manager.name, .message = Translate(term), .manager = static_cast<int>(post)});
  };
  const auto drivers = ManagementData::Drivers().GetDrivers();
  const auto isUnsigned = [](const SponsorResource* sponsor) { return !sponsor->contracted; };

  advise(ManagerType::DriverScout, !CanRaceCheckUI(), "We need to contract a new driver");
  advise(ManagerType::Commercial, std::ranges::any_of(ManagementData::Sponsors().GetSponsors(), isUnsigned),
         "We really need to sign more sponsors!");
  // The slot is the position in the drivers' list, not the race seat, and goes into the message as
  // the speaker.
  for (int slot = 0; slot < std::ssize(drivers); ++slot) {
    if (!ExpiresThisRace(drivers[slot])) continue;
    messages.push_back({.title = drivers[slot]->name, .message = Translate(kContractExpires), .driver = slot});
  }
  // Goes through advise as well, so a manager is the sender of the warning about their own
  // contract.
  for (const ManagerResource* manager : ManagementData::Managers().GetManagers()) {
    advise(manager->managementType, ExpiresThisRace(manager), kContractExpires);
  }
  advise(ManagerType::Technical, !IsCarDevInProgress(),
         "We need to improve our car. Lets start a new research project!");
  advise(ManagerType::DriverScout, std::ranges::any_of(drivers, CouldTrain),
         "We have some drivers who could use some training.");
  advise(ManagerType::Technical, AreFacilitiesBehind(), "We should consider increasing facilities & staff");
  return messages;
}

}  // namespace pitwall
