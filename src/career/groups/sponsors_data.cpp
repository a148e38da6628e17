/*
 * Pays the team's sponsors and ends their contracts as turns and seasons pass. Finalizing a turn
 * books the fixed amounts and the main sponsor's race bonus; completing it either ends expired
 * contracts or, after the last race, books the season bonus. Contracts then end only when the new
 * season starts. The seed kept here decides which offers are generated.
 */
#include "career/groups/sponsors_data.h"

#include <algorithm>

#include "career/groups/finance_data.h"
#include "career/groups/season_data.h"
#include "career/management_data.h"
#include "career/resources/draws.h"
#include "career/resources/saturating.h"

namespace pitwall {

// Reads the season through CalcResourceConfig, so the season group must be made before this one.
SponsorsData::SponsorsData() : CloudDataGroup("SponsorsData"), _seedGenSponsors(DrawInt(0, 9999)) {
  CalcResourceConfig();
}

void SponsorsData::ClearInterestedList() { Increase(_seedGenSponsors); }

// Starts from the number of drivers, so without a driver of the player the result is the last
// place.
int SponsorsData::GetBestFinishPos() {
  const std::vector<DriverInfo*> drivers = ManagementData::Season().GetAllDriverInfo();
  int best = static_cast<int>(drivers.size());
  for (const DriverInfo* driver : drivers) {
    if (driver->IsPlayerDriver()) best = std::min<int>(best, driver->lastRaceResult);
  }
  return best;
}

int SponsorsData::GetTeamPos() {
  const std::vector<TeamInfo*> standings = ManagementData::Season().GetSortedTeamInfo(false);
  return PlayerPosition(standings).value_or(standings.size());
}

void SponsorsData::CalcResourceConfig() {
  const bool seasonRuns = !ManagementData::Season().IsSeasonCompleted();
  for (SponsorResource* sponsor : _sponsors) sponsor->ConfigAlerted(seasonRuns && !sponsor->contracted);
}

void SponsorsData::OnGameTurnFinalize() {
  for (SponsorResource* sponsor : _sponsors) {
    if (sponsor->contracted) sponsor->ApplyExpenses();
  }
  // Reaching the objective is enough: with an objective of 5, a finish of 5 pays and 6 does not.
  if (MainSponsor.contracted && MainSponsor.bonusRace > 0 && GetBestFinishPos() <= MainSponsor.bonusRaceObjective) {
    ManagementData::Finance().Book(MainSponsor.bonusRace, FinancialRecordType::SponsorsVariable);
  }
}

void SponsorsData::OnGameTurnCompleted() {
  CalcResourceConfig();
  const SeasonData& season = ManagementData::Season();
  // A main contract runs out with the season. Ending it here on the last turn would lose the bonus
  // below, so that is left to OnGameSeason.
  if (!season.IsSeasonCompleted()) return EndExpiredContracts();
  if (MainSponsor.contracted && MainSponsor.bonusSeason > 0 && GetTeamPos() <= MainSponsor.bonusSeasonObjective) {
    // Race indexes start at 0, so a calendar of 20 races books under 19.
    const int lastRace = static_cast<int>(season.GetAllRaces().size()) - 1;
    ManagementData::Finance().Book(MainSponsor.bonusSeason, FinancialRecordType::SponsorsVariable, lastRace);
  }
}

void SponsorsData::OnGameSeason() {
  ClearInterestedList();
  EndExpiredContracts();
}

void SponsorsData::EndExpiredContracts() {
  for (SponsorResource* sponsor : _sponsors) {
    if (sponsor->GetRemainingTurns() <= 0) sponsor->contracted = false;
  }
}

void SponsorsData::ListFields(StoredFields& field) {
  CloudDataGroup::ListFields(field);
  for (SponsorResource* sponsor : _sponsors) field(sponsor->GetResourceID(), *sponsor);
  // Stored so that a reloaded career is shown the same offers.
  field("seedGenSponsors", _seedGenSponsors);
}

}  // namespace pitwall
