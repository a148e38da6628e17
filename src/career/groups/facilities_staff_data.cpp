/*
 * Sizes the factory's work force and lets its experience grow. On each frame and each completed
 * turn, the facility level is turned into a staff limit and a price, and the experience list is
 * fitted to the head count unless that is blocked. A completed turn then adds growth that depends
 * on the technical director, so the managers must be reachable, even while this group is being
 * constructed.
 */
#include "career/groups/facilities_staff_data.h"

#include <algorithm>

#include "career/groups/managers_data.h"
#include "career/management_data.h"
#include "career/resources/calc_logic_util.h"

namespace pitwall {
namespace {

int CalcUnitPrice() {
  return Saturate(FacilitiesStaffData::STAFF_UNIT_PRICE * CalcLogicUtil::GetCostMultiplier(false));
}

float CalcNewStaffXP() {
  constexpr float kShareOfDirector = 0.25f;
  const ManagerResource& director = ManagementData::Managers().TechnicalDirector;
  return director.vacancy ? 0 : kShareOfDirector * director.Skill2.GetUnitAmount();
}

// A director with a skill of 50 gives (50 / 50 + 1) * 4 = 8 as the growth; an empty post counts as
// -30 and still gives 1.6.
float CalcStaffIncreaseXP(float current) {
  constexpr float kSkillOfNoDirector = -30;
  const ManagerResource& director = ManagementData::Managers().TechnicalDirector;
  const float development = director.vacancy ? kSkillOfNoDirector : director.Skill2.GetUnitAmount();
  return CalcLogicUtil::CalcNormalizedResourceGrowth(current, (development / 50 + 1) * 4);
}

}  // namespace

FacilitiesStaffData::FacilitiesStaffData() : CloudDataGroup("FacilitiesStaffData") {
  constexpr float kStartExperience = 25;
  Facilities.ConfigFinanceType(FinancialRecordType::Building);
  Staff.ConfigFinanceType(FinancialRecordType::Staff);
  // The level comes first because the staff limit is derived from it: level 1 allows 10.
  Facilities.SetUnitAmount(1);
  CalcResourceConfig();
  Staff.SetUnitAmount(START_STAFF);
  staffSkill.assign(START_STAFF, kStartExperience);
}

int FacilitiesStaffData::GetStaffCount() const {
  // Far beyond any career; it keeps a damaged save from asking for gigabytes.
  constexpr int kMostStaff = 100'000;
  return std::clamp(Saturate(Staff.GetUnitAmount()), 0, kMostStaff);
}

void FacilitiesStaffData::CalcResourceConfig() {
  const float level = Facilities.GetUnitAmount();
  Staff.Config(CalcUnitPrice(), 0, level * STAFF_PER_FACILITY, false);
  Facilities.Config(1, Saturate(BASE_PRICE_FACILITY * level), QUICK_PRICE_FACILITY, FACILITY_TIME_COMPLETE);
  // The latest hires are the first to go.
  if (!blockStaffSkillProcessing) staffSkill.resize(GetStaffCount(), CalcNewStaffXP());
}

void FacilitiesStaffData::OnGameTurnCompleted() {
  // Fitting the list first gives new hires an entry, which then grows in the same turn.
  CalcResourceConfig();
  for (float& experience : staffSkill) experience += CalcStaffIncreaseXP(experience);
}

void FacilitiesStaffData::ListFields(StoredFields& field) {
  CloudDataGroup::ListFields(field);
  field("Facilities", Facilities);
  field("Staff", Staff);
  field("staffSkill", staffSkill);
}

}  // namespace pitwall
