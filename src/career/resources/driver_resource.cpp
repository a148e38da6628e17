/*
 * Works out a driver's salary, random traits and training. Salaries follow the scarce price curve,
 * and training gains weigh the driver's age against the skill of the scout. The methods that
 * randomize draw from the shared generator, so the order in which they are called affects the
 * outcome.
 */
#include "career/resources/driver_resource.h"

#include <algorithm>

#include "career/groups/managers_data.h"
#include "career/management_data.h"
#include "career/resources/calc_logic_util.h"
#include "career/resources/draws.h"

namespace pitwall {

DriverResource::DriverResource(const std::string& resourceID)
    : PersonResource(resourceID, FinancialRecordType::Drivers, STANDARD_RETIREMENT) {
  ConfigTraining(TRAINING_TIME);
}

float DriverResource::GetSalaryIndication() const {
  constexpr float kSalaryPerSkillPoint = 20;
  const float skills = SkillSpeed.GetUnitAmount() + SkillStart.GetUnitAmount() + SkillSmoothness.GetUnitAmount() +
                       SkillReliability.GetUnitAmount() + SkillOvertaking.GetUnitAmount();
  // At level 3 the multiplier is 4, so five skills of 60 ask for 300 * 80 = 24000.
  return skills * (CalcLogicUtil::GetCostMultiplier(true) * kSalaryPerSkillPoint);
}

void DriverResource::RandomizeRetirementAge() {
  // Gives 32 to 37: the upper end is one short of the full margin.
  retirementAge = STANDARD_RETIREMENT + DrawInt(-RETIREMENT_MARGIN, RETIREMENT_MARGIN - 1);
}

void DriverResource::RandomizeSkills(float min, float max, float atLeast) {
  // The order of this list is the order of the draws. `atLeast` is applied after each draw, so it
  // does not disturb the sequence.
  for (auto* skill : {&SkillOvertaking, &SkillReliability, &SkillSmoothness, &SkillSpeed, &SkillStart}) {
    skill->SetUnitAmount(std::max(DrawFloat(min, max), atLeast));
  }
}

void DriverResource::RandomizeTrainigTime() {
  // One of three values shortens the training from 14400 to 10800 seconds.
  ConfigTraining(DrawInt(0, 2) == 0 ? TRAINING_TIME - TRAINING_TIME_MARGIN : TRAINING_TIME);
}

float DriverResource::GetTrainingGrowth(float current) const {
  constexpr float kGrowthPerYearLeft = 0.1f;
  constexpr float kUncoachedShare = 0.6f;
  // A vacant post still coaches with the skill of its last holder.
  const float coaching = ManagementData::Managers().DriverScout.Skill1.GetUnitAmount();
  const float yearsLeft = RETIREMENT_AGE - static_cast<float>(age);
  // At age 25 with coaching 99 this is 10 * 0.1 * 1.6 = 1.6, of which a skill at 50 gains 0.8.
  // Past `RETIREMENT_AGE` the years left turn negative, and so does the growth.
  const float growth = yearsLeft * kGrowthPerYearLeft * (coaching / 99 + kUncoachedShare);
  return CalcLogicUtil::CalcNormalizedResourceGrowth(current, growth);
}

void DriverResource::ListFields(StoredFields& field) {
  ExpenseResource::ListFields(field);
  field("name", name);
  field("morale", morale);
  field("age", age);
  field("retirementAge", retirementAge);
  field("iconID", iconID);
  field("isMale", isMale);
  field("seat", seat);
  field("SkillSpeed", SkillSpeed);
  field("SkillOvertaking", SkillOvertaking);
  field("SkillStart", SkillStart);
  field("SkillReliability", SkillReliability);
  field("SkillSmoothness", SkillSmoothness);
  field("seasonPoints", seasonPoints);
  field("currentTraining", currentTraining);
  field("currentTrainingID", currentTrainingID);
}

}  // namespace pitwall
