/*
 * Owns the data groups of the career and passes the turn events on to them. The first access to a
 * group builds the whole career; later ones find it in its slot. Events go through one sweep that
 * calls the same hook on the groups in the order they were made, so a group's hook sees what
 * earlier groups have already updated. The sync state lives in a slot of its own.
 */
#include "career/management_data.h"

#include <optional>
#include <vector>

#include "career/career.h"
#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "framework/analytics/event_tracking.h"

namespace pitwall {

/// The groups are made one by one, in the order of their hooks, because each may consult those before it.
struct ManagementData::Career {
  std::optional<PlayerData> player;
  std::optional<CurrenciesData> currencies;
  std::optional<FinanceData> finance;
  std::optional<SeasonData> season;
  std::optional<DriversData> drivers;
  std::optional<CarDevData> carDev;
  std::optional<ManagersData> managers;
  std::optional<FacilitiesStaffData> facilitiesStaff;
  std::optional<SponsorsData> sponsors;
  // Points into the optionals above, so a Career must stay at its address once started.
  std::vector<IGameLogic*> logic;

  // The order matters twice: a constructor may ask only for groups made above it, as SponsorsData
  // does with the season, and the hooks later run in this order.
  void Start() {
    logic.push_back(&player.emplace());
    // Set once the player exists, because the source reads level and season count from it on
    // demand.
    EventTracking::SetProgressSource(
        [this] { return EventTracking::PlayerProgress{player->level, player->seasonCount}; });
    // Has no turn hooks and so is not added to `logic`.
    currencies.emplace();
    logic.push_back(&finance.emplace());
    logic.push_back(&season.emplace());
    logic.push_back(&drivers.emplace());
    logic.push_back(&carDev.emplace());
    logic.push_back(&managers.emplace());
    logic.push_back(&facilitiesStaff.emplace());
    logic.push_back(&sponsors.emplace());
  }

  void Sweep(void (IGameLogic::*hook)()) const {
    for (IGameLogic* group : logic) (group->*hook)();
  }
};

ManagementData::Career& ManagementData::Groups() {
  if (Career* career = Slots::Find<Career>()) return *career;
  // Must be in its slot before Start: the constructors of groups call back into this function, and
  // without an entry to find they would begin another career each time.
  Career& career = Slots::Provide(std::make_unique<Career>());
  career.Start();
  return career;
}

PlayerData& ManagementData::Player() { return *Groups().player; }
CurrenciesData& ManagementData::Currencies() { return *Groups().currencies; }
FinanceData& ManagementData::Finance() { return *Groups().finance; }
SeasonData& ManagementData::Season() { return *Groups().season; }
DriversData& ManagementData::Drivers() { return *Groups().drivers; }
CarDevData& ManagementData::CarDev() { return *Groups().carDev; }
ManagersData& ManagementData::Managers() { return *Groups().managers; }
FacilitiesStaffData& ManagementData::FacilitiesStaff() { return *Groups().facilitiesStaff; }
SponsorsData& ManagementData::Sponsors() { return *Groups().sponsors; }

// Differs from the hook order and includes the currencies.
std::array<CloudDataGroup*, 9> ManagementData::GroupsInCacheOrder() {
  return {&Player(),   &Currencies(), &FacilitiesStaff(), &CarDev(), &Drivers(),
          &Managers(), &Sponsors(),   &Season(),          &Finance()};
}

void ManagementData::UpdateLogic() { UpdateDataGroups(); }

// Frame hooks pause while a sync runs; the turn and season hooks below make no such check.
void ManagementData::UpdateDataGroups() {
  if (GetDataState() == DataProcessingState::IDLE) Groups().Sweep(&IGameLogic::OnGameFrame);
}

void ManagementData::FinalizeCurrentTurnLogic() { Groups().Sweep(&IGameLogic::OnGameTurnFinalize); }

void ManagementData::UpdateTurnCompletedLogic() {
  LogInfo("UPDATE TURN DATA");
  Groups().Sweep(&IGameLogic::OnGameTurnCompleted);
}

void ManagementData::UpdateSeasonLogic() {
  LogInfo("UPDATE SEASON DATA");
  Groups().Sweep(&IGameLogic::OnGameSeason);
}

// Asks only for the status, so it does not bring a career into being.
ManagementData::DataProcessingState ManagementData::GetDataState() { return Slot<Status>().processingState; }

bool ManagementData::IsDataLoaded() { return Slot<Status>().dataLoaded; }

}  // namespace pitwall
