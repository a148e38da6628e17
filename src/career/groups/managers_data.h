#pragma once

#include <array>
#include <span>

#include "career/cloud/cloud_data_group.h"
#include "career/groups/game_logic.h"
#include "career/resources/manager_resource.h"
#include "career/resources/numbered_resources.h"

namespace pitwall {

/// The team's three management posts, and the candidates for each.
class ManagersData final : public CloudDataGroup, public IGameLogic {
 public:
  ManagersData();

  /// By `ManagerType`.
  std::span<ManagerResource* const> GetManagers() { return _posts; }
  ManagerResource& GetManager(ManagerType type) { return *_posts.at(static_cast<int>(type)); }

  /// Five candidates. Re-seeds the game's generator.
  std::span<ManagerResource* const> ScoutManagers(ManagerType type);
  /// Makes the next list for this post a different one.
  void ClearManagersList(ManagerType type);

  void OnGameSeason() override;
  void OnGameTurnFinalize() override;
  void OnGameTurnCompleted() override;
  void OnGameFrame() override { CalcResourceConfig(); }
  void ListFields(StoredFields& field) override;

  ManagerResource TechnicalDirector{"TechnicalDirector", ManagerType::Technical};
  ManagerResource CommercialDirector{"CommercialDirector", ManagerType::Commercial};
  ManagerResource DriverScout{"DriverScout", ManagerType::DriverScout};

 private:
  struct Shortlist {
    const char* seedName;
    NumberedResources<ManagerResource> candidates;
    int seed = 0;
  };

  void GenerateInitialManagers();
  void CalcResourceConfig();

  std::array<ManagerResource*, 3> _posts{&TechnicalDirector, &CommercialDirector, &DriverScout};
  std::array<Shortlist, 3> _shortlists{{
      {"seedScoutTC", {"ManagerScoutTD", 5}},
      {"seedScoutCD", {"ManagerScoutCD", 5}},
      {"seedScoutSC", {"ManagerScoutDC", 5}},
  }};
};

}  // namespace pitwall
