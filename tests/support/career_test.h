#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

#include "career/career.h"
#include "engine/assets/resources.h"
#include "support/engine_test.h"

namespace pitwall {

/// An engine with the career in its data folder loaded, and the steps by which the screens move a career on.
class CareerTest : public EngineTest {
 public:
  static std::string Entity(std::string_view id) {
    return *Slot<Resources>().Read(fmt::format("backend/entities/{}.json", id));
  }

  static void StartSeason(const std::string& definition = Entity("season.ignition-cup")) {
    Season().ClearSeasonData();
    Season().InitSeasonData(definition, {}, [](const DataError& error) { ADD_FAILURE() << error.message; });
    ManagementData::UpdateSeasonLogic();
    ManagementData::UpdateLogic();
  }

  /// The player's drivers finish in these places, the others in the order of their teams. Gives every driver.
  static std::vector<DriverInfo*> PlaceDrivers(int first, int second) {
    const std::vector<DriverInfo*> drivers = Season().GetAllDriverInfo();
    drivers[0]->lastRaceResult = first;
    drivers[1]->lastRaceResult = second;
    for (int place = 1, next = 2; next < std::ssize(drivers); ++place) {
      if (place != first && place != second) drivers[next++]->lastRaceResult = place;
    }
    Season().ClearLastRacePoints();
    return drivers;
  }

  /// `PlaceDrivers`, and the turn that follows.
  static void FinishRace(int first = 11, int second = 12) {
    constexpr std::array kPoints{25, 18, 15, 12, 10, 8, 6, 4, 2, 1};
    const std::vector<DriverInfo*> drivers = PlaceDrivers(first, second);
    for (DriverInfo* driver : drivers) {
      if (driver->lastRaceResult <= std::ssize(kPoints)) driver->AssignPoints(kPoints[driver->lastRaceResult - 1]);
    }
    ManagementData::FinalizeCurrentTurnLogic();
    Season().NextTurn();
    ManagementData::UpdateTurnCompletedLogic();
  }

  /// Every group's JSON, in cache order.
  static std::vector<std::string> ExportAll() {
    std::vector<std::string> texts;
    for (const CloudDataGroup* group : ManagementData::GroupsInCacheOrder()) texts.push_back(group->JsonExport());
    return texts;
  }

  static SeasonData& Season() { return ManagementData::Season(); }
  static AbstractResource& Cash() { return ManagementData::Currencies().SoftCurrency; }
  static AbstractResource& Tokens() { return ManagementData::Currencies().HardCurrency; }

 protected:
  void SetUp() override { RestartAndLoad(); }

  void RestartAndLoad() {
    Restart();
    ASSERT_TRUE(ManagementData::ResetFromCache());
  }
};

}  // namespace pitwall
