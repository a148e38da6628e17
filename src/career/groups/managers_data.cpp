/*
 * Fills the three management posts at the start and draws the candidates who could replace their
 * holders. Each post has its own stored seed, and scouting re-seeds the game's generator from it,
 * so the same list comes back until the seed is raised, which happens on request and at each new
 * season. Turns pay the managers in office and then vacate the posts whose contracts have run out.
 */
#include "career/groups/managers_data.h"

#include <cmath>

#include "career/groups/currencies_data.h"
#include "career/groups/player_data.h"
#include "career/management_data.h"
#include "career/resources/draws.h"
#include "career/resources/name_generator.h"
#include "career/resources/saturating.h"

namespace pitwall {
namespace {

// Draws below 30 give false, so about seven in ten are male.
bool DrawMostlyMale() { return DrawInt(0, 99) >= 30; }

}  // namespace

ManagersData::ManagersData() : CloudDataGroup("ManagersData") {
  for (int* seed : {&seedScoutTC, &seedScoutCD, &seedScoutSC}) *seed = DrawInt(0, 999999);
  GenerateInitialManagers();
  CalcResourceConfig();
}

void ManagersData::GenerateInitialManagers() {
  constexpr int kContractEnd = 6;
  for (ManagerResource* manager : _posts) {
    manager->isMale = manager == &DriverScout ? DrawMostlyMale() : DrawInt(0, 1) == 0;
    manager->name = NameGenerator::GenerateHumanName(manager->isMale);
    manager->age = DrawInt(32, 38);
    manager->RandomizeSkills(8.1f, 10.5f);
    manager->SetExpiresInTurn(kContractEnd);
    manager->SetUnitAmount(manager->GetSalaryIndication());
    manager->iconID = UIUtil::CreateRadomIconID(manager->isMale);
  }
}

std::span<ManagerResource* const> ManagersData::ScoutManagers(ManagerType type) {
  constexpr float kSkillPerLevel = 10;
  constexpr float kShareWhenInDebt = 0.5f;

  NumberedResources<ManagerResource>& candidates = ScoutedFor(type);
  // From here every draw follows from the seed. Adding, removing or reordering draws in the loop
  // changes the candidates that a stored seed yields, and later users of the game's generator
  // continue from this sequence too.
  Random::Game().Seed(SeedFor(type));
  const float base = ManagementData::Player().GetTalentBase(kSkillPerLevel);
  const float share = ManagementData::Currencies().AreFinancesBad() ? kShareWhenInDebt : 1;
  for (ManagerResource* candidate : candidates.Make(type)) {
    candidate->isMale = DrawMostlyMale();
    candidate->name = NameGenerator::GenerateHumanName(candidate->isMale);
    candidate->age = DrawInt(36, 54);
    candidate->iconID = UIUtil::CreateRadomIconID(candidate->isMale);
    candidate->vacancy = true;
    // At level 3 the base is 30, so skills lie between 15 and 35, or between 7.5 and 17.5 in debt.
    // The base stops at 94.9, which keeps the upper end below 100.
    candidate->RandomizeSkills(base * 0.5f * share, (base + 5) * share);
    candidate->SetUnitAmount(std::trunc(candidate->GetSalaryIndication()));
  }
  return candidates.Existing();
}

void ManagersData::ClearManagersList(ManagerType type) {
  Increase(SeedFor(type));
  // The same candidate objects serve the next list, so a block left here would fall on a new
  // person.
  for (ManagerResource* candidate : ScoutedFor(type).Existing()) candidate->offerBlockedUntil = 0;
}

NumberedResources<ManagerResource>& ManagersData::ScoutedFor(ManagerType type) {
  switch (type) {
    case ManagerType::Technical:
      return managersScoutedTD;
    case ManagerType::Commercial:
      return managersScoutedCD;
    case ManagerType::DriverScout:
      break;
  }
  return managersScoutedDC;
}

// Must pair each type with the same post as ScoutedFor does, or clearing one list would change
// another.
int& ManagersData::SeedFor(ManagerType type) {
  switch (type) {
    case ManagerType::Technical:
      return seedScoutTC;
    case ManagerType::Commercial:
      return seedScoutCD;
    case ManagerType::DriverScout:
      break;
  }
  return seedScoutSC;
}

void ManagersData::CalcResourceConfig() {
  for (ManagerResource* manager : _posts) manager->ConfigAlerted(manager->vacancy || manager->GetRemainingTurns() <= 1);
}

void ManagersData::OnGameTurnFinalize() {
  for (ManagerResource* manager : _posts) {
    if (!manager->vacancy) manager->ApplyExpenses();
  }
}

void ManagersData::OnGameTurnCompleted() {
  CalcResourceConfig();
  for (ManagerResource* manager : _posts) {
    // The former manager's name and skills stay in place, so readers have to check the vacancy
    // before using them.
    if (manager->GetRemainingTurns() <= 0) manager->vacancy = true;
  }
  // This covers all registered resources and not just the managers', so a mark set earlier in the
  // turn is lost here.
  for (AbstractResource* resource : AbstractResource::GetAllResources()) resource->markChange = 0;
}

void ManagersData::OnGameSeason() {
  for (const ManagerType type : {ManagerType::Commercial, ManagerType::Technical, ManagerType::DriverScout}) {
    ClearManagersList(type);
  }
  for (ManagerResource* manager : _posts) {
    if (!manager->vacancy) Increase(manager->age);
  }
}

void ManagersData::ListFields(StoredFields& field) {
  CloudDataGroup::ListFields(field);
  // The resource ID is the stored key; a post with a changed ID would no longer find its saved
  // manager.
  for (ManagerResource* manager : _posts) field(manager->GetResourceID(), *manager);
  field("seedScoutTC", seedScoutTC);
  field("seedScoutCD", seedScoutCD);
  field("seedScoutSC", seedScoutSC);
}

}  // namespace pitwall
