/*
 * Builds the two skills of a manager from the kind of post, and derives the salary from them. The
 * type picks a row of the name table, which gives each skill its id suffix and label. Stored
 * fields use the same two skill names for all types.
 */
#include "career/resources/manager_resource.h"

#include "career/resources/calc_logic_util.h"
#include "career/resources/draws.h"

namespace pitwall {
namespace {

constexpr int kRetirementAge = 60;

struct SkillName {
  const char* suffix;
  const char* label;
};

/// By `ManagerType`.
constexpr SkillName kSkillNames[][2] = {
    {{".Research", "Research"}, {".Leadership", "Staff Development"}},
    {{".Negotiation", "Negotiation"}, {".Acquisition", "Acquisition"}},
    {{".Training", "Driver Training"}, {".Scouting", "Talent Scouting"}},
};

PerformanceResource MakeSkill(const std::string& owner, ManagerType type, int index, Color color) {
  // The enumerator's value is the row, so a new or moved `ManagerType` needs the table changed in
  // step.
  const SkillName& skill = kSkillNames[static_cast<int>(type)][index];
  return PerformanceResource(owner + skill.suffix, skill.label, color);
}

}  // namespace

ManagerResource::ManagerResource(const std::string& resourceID, ManagerType type)
    : PersonResource(resourceID, FinancialRecordType::Management, kRetirementAge),
      managementType(type),
      Skill1(MakeSkill(resourceID, type, 0, UIUtil::red)),
      Skill2(MakeSkill(resourceID, type, 1, UIUtil::green)) {}

float ManagerResource::GetSalaryIndication() const {
  constexpr float kSalaryPerSkillPoint = 75;
  const float skills = Skill1.GetUnitAmount() + Skill2.GetUnitAmount();
  // Follows the plain price curve, which is linear: skills of 50 and 70 at level 10 ask for 120 *
  // 750 = 90000.
  return skills * (CalcLogicUtil::GetCostMultiplier(false) * kSalaryPerSkillPoint);
}

void ManagerResource::RandomizeSkills(float min, float max) {
  // Two statements fix which skill gets the first draw.
  Skill1.SetUnitAmount(DrawFloat(min, max));
  Skill2.SetUnitAmount(DrawFloat(min, max));
}

void ManagerResource::ListFields(StoredFields& field) {
  ExpenseResource::ListFields(field);
  field("name", name);
  field("managementType", managementType);
  field("age", age);
  field("iconID", iconID);
  field("isMale", isMale);
  field("vacancy", vacancy);
  field("Skill1", Skill1);
  field("Skill2", Skill2);
}

}  // namespace pitwall
