#pragma once

#include <array>
#include <span>

#include "career/cloud/cloud_data_group.h"
#include "career/groups/game_logic.h"
#include "career/resources/driver_resource.h"
#include "career/resources/numbered_resources.h"

namespace pitwall {

/// The team's four contract slots, of which two hold the race seats, and the scouting list.
class DriversData final : public CloudDataGroup, public IGameLogic {
 public:
  DriversData();

  int GetDriverCount() const { return static_cast<int>(_drivers.size()); }
  DriverResource& GetDriver(int slot) { return *_drivers.at(slot); }
  std::span<DriverResource* const> GetDrivers() { return _drivers; }
  /// Null when the seat is free. Reserve drivers first move up into empty race seats.
  DriverResource* GetDriverBySeat(int seat);

  /// Ten candidates, of which the first few have `includeOffer`. Re-seeds the game's generator.
  std::span<DriverResource* const> ScoutDrivers();
  /// Makes the next list a different one.
  void ClearScoutList();

  void OnGameSeason() override;
  void OnGameTurnFinalize() override;
  void OnGameTurnCompleted() override;
  void OnGameFrame() override { CalcResourceConfig(); }
  void ListFields(StoredFields& field) override;

  DriverResource Driver1{"Driver1"};
  DriverResource Driver2{"Driver2"};
  DriverResource Driver3{"Driver3"};
  DriverResource Driver4{"Driver4"};

 private:
  void GenerateInitialDrivers();
  void CalcResourceConfig();
  void PatchDriverSeats();
  void EndExpiredContracts();
  DriverResource* FindSeat(int seat) const;

  std::array<DriverResource*, 4> _drivers{&Driver1, &Driver2, &Driver3, &Driver4};
  NumberedResources<DriverResource> _driversScouted{"DriverScout", 10};
  int _seedScoutDrivers = 0;
};

}  // namespace pitwall
