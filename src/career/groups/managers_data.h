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
  /// Candidates for each post, made when the post is first scouted; never stored.
  NumberedResources<ManagerResource> managersScoutedTD{"ManagerScoutTD", kCandidates};
  NumberedResources<ManagerResource> managersScoutedCD{"ManagerScoutCD", kCandidates};
  NumberedResources<ManagerResource> managersScoutedDC{"ManagerScoutDC", kCandidates};
  /// What each list of candidates is drawn from.
  int seedScoutTC = 0;
  int seedScoutCD = 0;
  int seedScoutSC = 0;

 private:
  static constexpr std::size_t kCandidates = 5;

  void GenerateInitialManagers();
  void CalcResourceConfig();
  NumberedResources<ManagerResource>& ScoutedFor(ManagerType type);
  int& SeedFor(ManagerType type);

  std::array<ManagerResource*, 3> _posts{&TechnicalDirector, &CommercialDirector, &DriverScout};
};

}  // namespace pitwall
