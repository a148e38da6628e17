#pragma once

#include <string>

#include "career/resources/expense_resource.h"

namespace pitwall {

/// A sponsor slot of the player's team, or an offer for one. The amount is the fixed income per race.
class SponsorResource final : public ExpenseResource {
 public:
  explicit SponsorResource(const std::string& resourceID) : ExpenseResource(resourceID) {
    ConfigContract(FinancialRecordType::SponsorsFixed, true);
  }

  /// Becomes `other` in all that is stored. The resource id stays.
  void Assign(const SponsorResource& other) { CopyStoredFields(other); }

  void ListFields(StoredFields& field) override {
    ExpenseResource::ListFields(field);
    field("name", name);
    field("contracted", contracted);
    field("bonusSeason", bonusSeason);
    field("bonusSeasonObjective", bonusSeasonObjective);
    field("bonusRace", bonusRace);
    field("bonusRaceObjective", bonusRaceObjective);
  }

  std::string name;
  bool contracted = false;
  /// Only the main sponsor pays bonuses.
  int bonusSeason = 0;
  /// The worst place of the team in the final standings that earns `bonusSeason`; -1 on secondary offers.
  int bonusSeasonObjective = 0;
  int bonusRace = 0;
  /// The worst finish of the team's better driver that earns `bonusRace`.
  int bonusRaceObjective = 0;
  /// Whether the list of offers shows this one. Not stored.
  bool includeOffer = true;
};

}  // namespace pitwall
