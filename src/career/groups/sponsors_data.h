#pragma once

#include <array>
#include <span>

#include "career/cloud/cloud_data_group.h"
#include "career/groups/game_logic.h"
#include "career/resources/numbered_resources.h"
#include "career/resources/sponsor_resource.h"

namespace pitwall {

/// The team's main sponsor and two secondary ones, and the offers for their slots.
class SponsorsData final : public CloudDataGroup, public IGameLogic {
 public:
  SponsorsData();

  int GetSponsorCount() const { return static_cast<int>(_sponsors.size()); }
  /// Slot 0 is the main sponsor. An empty slot is one that is not `contracted`.
  SponsorResource& GetSponsor(int slot) { return *_sponsors.at(slot); }
  std::span<SponsorResource* const> GetSponsors() { return _sponsors; }

  /// Ten offers, of which the first few have `includeOffer`. Re-seeds the game's generator.
  std::span<SponsorResource* const> InterestedSponsors(bool isMain);
  /// Makes the next list a different one.
  void ClearInterestedList();

  /// The prize money per point, summed over the calendar.
  static int CalcAggregatedPrizeMoneyPP();
  /// Where car and skills should put the player's better driver, and the team, from 1.
  static int CalcDriverStrenghtPos();
  static int CalcSeasonStrenghtPos();
  /// The finish of the player's better driver in the last race.
  static int GetBestFinishPos();
  /// The team's place in the standings.
  static int GetTeamPos();

  void OnGameSeason() override;
  void OnGameTurnFinalize() override;
  void OnGameTurnCompleted() override;
  void OnGameFrame() override { CalcResourceConfig(); }
  void ListFields(StoredFields& field) override;

  SponsorResource MainSponsor{"MainSponsor"};
  SponsorResource SecondarySponsor1{"SecondarySponsor1"};
  SponsorResource SecondarySponsor2{"SecondarySponsor2"};

 private:
  void CalcResourceConfig();
  void EndExpiredContracts();

  std::array<SponsorResource*, 3> _sponsors{&MainSponsor, &SecondarySponsor1, &SecondarySponsor2};
  NumberedResources<SponsorResource> _interestedSponsors{"InterestedSponsor", 10};
  int _seedGenSponsors;
};

}  // namespace pitwall
