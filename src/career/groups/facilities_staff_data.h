#pragma once

#include <vector>

#include "career/cloud/cloud_data_group.h"
#include "career/groups/game_logic.h"
#include "career/resources/expense_resource.h"
#include "career/resources/timed_resource.h"

namespace pitwall {

/// The factory: its level sets how many can work there, and their number and experience speed up research.
class FacilitiesStaffData final : public CloudDataGroup, public IGameLogic {
 public:
  static constexpr int STAFF_PER_FACILITY = 10;
  static constexpr int STAFF_UNIT_PRICE = 1000;
  static constexpr int BASE_PRICE_FACILITY = 100000;
  static constexpr int QUICK_PRICE_FACILITY = 24;
  static constexpr int FACILITY_TIME_COMPLETE = 86400;
  static constexpr int START_STAFF = 5;

  FacilitiesStaffData();

  int GetStaffCount() const;

  void OnGameTurnFinalize() override { Staff.ApplyExpenses(); }
  void OnGameTurnCompleted() override;
  void OnGameFrame() override { CalcResourceConfig(); }
  void ListFields(StoredFields& field) override;

  /// The amount is the head count.
  ExpenseResource Staff{"Staff"};
  /// The amount is the level; the timer builds the next one.
  TimedResource Facilities{"Facilities"};
  /// The experience of each member of staff, 0 to 100, in the order of hiring.
  std::vector<float> staffSkill;
  /// Keeps `staffSkill` as it is while the player tries out head counts. Not stored.
  bool blockStaffSkillProcessing = false;

 private:
  void OnClear() override { staffSkill.clear(); }
  void CalcResourceConfig();
};

}  // namespace pitwall
