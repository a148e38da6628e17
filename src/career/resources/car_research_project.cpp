/*
 * Draws research projects and works out what they yield. Generation stores a bare change per race
 * in `ProjectInfo`; the getters scale it by the director and the staff of the moment, so an
 * estimate moves when either changes. Price, length, types and names all come from the shared
 * generator, which makes the order of the draws part of the result. Adding, dropping or moving a
 * draw changes each project made later from the same seed.
 */
#include "career/resources/car_research_project.h"

#include <algorithm>
#include <numeric>

#include "career/groups/facilities_staff_data.h"
#include "career/groups/managers_data.h"
#include "career/management_data.h"
#include "career/resources/calc_logic_util.h"
#include "career/resources/draws.h"
#include "career/resources/saturating.h"
#include "engine/assets/localisation.h"

namespace pitwall {
namespace {

// The terms from which titles are made.
constexpr std::string_view kEngineParts[] = {
    "Engine Software", "Weight Reduction", "Engine", "Engine Tuning", "Chip Tuning", "Wing Drag Reduction",
};
constexpr std::string_view kGripParts[] = {
    "Downforce Aerodynamics", "Downforce",       "Front Wing",     "Rear Wing",
    "Tire Efficiency",        "Tire Temparture", "Flexible Wings", "Improved Aerodynamics",
};
constexpr std::string_view kTireParts[] = {
    "Tire Software", "Tire Management", "Improved compound", "Enhanced Rubber", "Tire Efficiency", "Tire Temparture",
};
constexpr std::string_view kReliabilityParts[] = {
    "Car Management Software",
    "Engine Reliability",
    "Enhanced Brake Management",
    "New Chassis",
    "Chassis Enhancement",
    "Software",
    "Reliability",
    "Car Temparture",
    "Temparture Control",
};
constexpr std::string_view kBrakeParts[] = {
    "Brake Software", "Brake Shield", "Brake Seal", "Brake Cone", "Brake Pin", "Brake Shoe", "Brake Hub",
};
// An entry listed twice, such as "Kit", holds two of the eight places and so comes up more often.
constexpr std::string_view kSuffixes[] = {"Kit", "Pack", "Set", "Outfit", "Rig", "Kit", "Pack", "Suite"};

struct ResearchType {
  const char* attributeID;
  std::span<const std::string_view> parts;
};

// Callers tell types apart by their address in this table. Top speed and acceleration share a list
// of parts but remain two types, so one can be the side effect of the other.
constexpr ResearchType kTypes[] = {
    {CarResearchProject::TOPSPEED, kEngineParts},
    {CarResearchProject::ACCELERATION, kEngineParts},
    {CarResearchProject::GRIP, kGripParts},
    {CarResearchProject::TIREENDURANCE, kTireParts},
    {CarResearchProject::RELIABILITY, kReliabilityParts},
    {CarResearchProject::BREAKING, kBrakeParts},
};

const ResearchType& GetRandomType() { return DrawFrom(kTypes); }

std::string GenerateName(const ResearchType& type) {
  // Drawn in a statement of its own: C++ leaves the order open in which the operands of + are
  // evaluated, and the part must be drawn before the suffix.
  const std::string part = Translate(DrawFrom(type.parts));
  return part + " " + Translate(DrawFrom(kSuffixes));
}

/// A well-developed attribute improves more slowly.
float CalcCoreChange(const ResearchType& type) {
  const AbstractResource* attribute = AbstractResource::FindResource(type.attributeID);
  // The 1.01 leaves a small gain even at the top: an attribute at 0 gains 0.404 to 0.444 per race,
  // one at 100 still about 0.004. An unknown attribute counts as 0.
  return DrawFloat(0.40f, 0.44f) * (1.01f - (attribute ? attribute->GetUnitAmount() : 0) / 100);
}

int DrawDuration(float cheapoMultiplier) {
  constexpr float kShortBelow = 0.9f;
  const int races = DrawInt(2, 6);
  // Whole division turns 2 to 6 races into 1 to 3, so a short project still lasts at least one
  // race.
  return cheapoMultiplier < kShortBelow ? races / 2 : races;
}

int DrawPrice(int races) {
  constexpr float kPricePerRace = 10000;
  const int base = Saturate(CalcLogicUtil::GetCostMultiplier(true) * kPricePerRace);
  // The surcharge is drawn once and applies to each race. At level 1 the base is 10000 and the
  // surcharge 0 to 4999, so three races cost 30000 to 44997.
  return SaturatingMultiply(races, SaturatingAdd(base, DrawInt(0, base / 2 - 1)));
}

float ManagerFactor() {
  constexpr float kWithoutDirector = 0.4f;
  const ManagerResource& director = ManagementData::Managers().TechnicalDirector;
  // Skill 16 is neutral at 1.0 and skill 100 gives 1.525. Even a director without skill, at 0.9,
  // beats a vacant post.
  return director.vacancy ? kWithoutDirector : director.Skill1.GetUnitAmount() / 160 + 0.9f;
}

/// Each further member of staff adds a little less than the one before.
float StaffFactor() {
  constexpr float kStepDecline = 0.0001f;
  constexpr float kSmallestStep = 0.01f;
  const FacilitiesStaffData& factory = ManagementData::FacilitiesStaff();
  const std::vector<float>& skills = factory.staffSkill;
  const float experience = skills.empty() ? 0 : std::accumulate(skills.begin(), skills.end(), 0.0f) / skills.size();

  // The average skill sets the first step, from 0.06 at skill 0 to 0.11 at skill 100. Three
  // members at 100 give 1 + 0.11 + 0.1099 + 0.1098 = 1.3297; without staff the factor is 1.
  float step = experience / 100 * 0.05f + 0.06f;
  float factor = 1;
  for (int member = factory.GetStaffCount(); member > 0; --member) {
    factor += step;
    step = std::max(step - kStepDecline, kSmallestStep);
  }
  return factor;
}

}  // namespace

CarResearchProject::CarResearchProject(const std::string& resourceID) : TimedResource(resourceID) {
  GetTimer().SetTurnBased(true, Translate("Race(s)"));
  ConfigFinanceType(FinancialRecordType::Research);
}

void CarResearchProject::GenerateProjects(std::span<CarResearchProject* const> projects) {
  constexpr float kCheapMultipliers[] = {0.1f, 0.56f};
  for (std::size_t i = 0; i < projects.size(); ++i) {
    // Both cheap multipliers lie below the limit in `DrawDuration`, which is what halves the
    // length of these projects.
    GenerateProject(*projects[i], i < std::size(kCheapMultipliers) ? kCheapMultipliers[i] : 1);
  }
}

void CarResearchProject::GenerateProject(CarResearchProject& project, float cheapoMultiplier) {
  constexpr int kHurryPricePerRace = 10;
  constexpr float kSideEffectDivisor = 10;

  const int races = DrawDuration(cheapoMultiplier);
  int price = DrawPrice(races);
  // Up or down: the side effect, or the price of a project that has none.
  const bool up = DrawInt(0, 1) == 1;
  const ResearchType& primary = GetRandomType();
  const ResearchType& secondary = GetRandomType();
  // Drawing the same type twice means no side effect, and the coin is then not tossed at all, so
  // the number of draws varies from project to project.
  const bool hasSideEffect = &secondary != &primary && DrawInt(0, 1) != 0;
  if (!hasSideEffect) price = Saturate(static_cast<float>(price) * (up ? 1.1f : 0.9f));

  // Must come before the fields are filled, since it empties `ProjectInfo`. It also clears the old
  // side effect and the gathered changes, which the code below does not always overwrite.
  project.Reset();
  CarProjectInfo& info = project.ProjectInfo;
  info.title = GenerateName(primary);
  info.price = Saturate(static_cast<float>(price) * cheapoMultiplier);
  // Depends on the length alone; `cheapoMultiplier` leaves it as it is. Three races cost 30 to
  // hurry.
  info.priceHurry = kHurryPricePerRace * races;
  info.devTurns = races;
  info.resourceID1 = primary.attributeID;
  info.change1 = CalcCoreChange(primary) * cheapoMultiplier;
  if (hasSideEffect) {
    info.resourceID2 = secondary.attributeID;
    // A tenth of a core change, with the sign taken from `up`: 0.2 becomes 0.02 or -0.02 before
    // the multiplier.
    info.change2 = CalcCoreChange(secondary) / (up ? kSideEffectDivisor : -kSideEffectDivisor) * cheapoMultiplier;
  }
}

void CarResearchProject::Reset() {
  TimedResource::Reset();
  ProjectInfo = {};
}

bool CarResearchProject::QuickComplete() {
  // When the base refuses, the gathered changes stay as they were.
  if (!TimedResource::QuickComplete()) return false;
  ProjectInfo.aggregatedChange1 = GetEstimatedChange1();
  ProjectInfo.aggregatedChange2 = GetEstimatedChange2();
  return true;
}

float CarResearchProject::GetTurnChange1() const { return ProjectInfo.change1 * ManagerFactor() * StaffFactor(); }

float CarResearchProject::GetTurnChange2() const {
  const float change = ProjectInfo.change2;
  // A loss is left unscaled, so that better staff do not deepen it and a vacant post does not
  // soften it.
  return change > 0 ? change * ManagerFactor() * StaffFactor() : change;
}

float CarResearchProject::Estimate(float turnChange, float aggregatedChange) const {
  // With 2 races left at 0.3 each and 0.5 gathered, the estimate is 1.1. A project that is not
  // running ignores what was gathered and counts its full length.
  if (IsRunning()) return static_cast<float>(GetTimer().GetRemainingTurns()) * turnChange + aggregatedChange;
  return turnChange * static_cast<float>(ProjectInfo.devTurns);
}

void CarResearchProject::ListFields(StoredFields& field) {
  TimedResource::ListFields(field);
  field("ProjectInfo", ProjectInfo);
}

void CarResearchProject::CarProjectInfo::ListFields(StoredFields& field) {
  field("title", title);
  field("description", description);
  field("price", price);
  field("priceHurry", priceHurry);
  field("devTurns", devTurns);
  field("resourceID1", resourceID1);
  field("change1", change1);
  field("resourceID2", resourceID2);
  field("change2", change2);
  field("aggregatedChange1", aggregatedChange1);
  field("aggregatedChange2", aggregatedChange2);
}

}  // namespace pitwall
