/*
 * Enters the career's component classes in the ComponentTypes it is given, each under its own
 * class name; a new component needs a line here to be registered with the rest.
 */
#include "career/career_components.h"

#include "career/bindings/amount_bindings.h"
#include "career/bindings/team_identity.h"
#include "career/bindings/ui_bind_car_performance.h"
#include "career/bindings/ui_bind_daily_bonus_timer.h"
#include "career/bindings/ui_bind_profile_id.h"
#include "career/bindings/ui_purchase_button.h"
#include "career/data_test.h"
#include "engine/scene/component_types.h"

namespace pitwall {

void AddCareerComponents(ComponentTypes& types) {
  types.Add<DataTest>("DataTest");
  types.Add<TeamIdentity>("TeamIdentity");
  types.Add<UIBindCarPerformance>("UIBindCarPerformance");
  types.Add<UIBindDailyBonusTimer>("UIBindDailyBonusTimer");
  // AmountBinding has no entry of its own: its Read is pure virtual, so only its subclasses can be
  // created.
  types.Add<UIBindExpenseAmount>("UIBindExpenseAmount");
  types.Add<UIBindMinMaxResource>("UIBindMinMaxResource");
  types.Add<UIBindProfileID>("UIBindProfileID");
  types.Add<UIBindResourceAmount>("UIBindResourceAmount");
  types.Add<UIPurchaseButton>("UIPurchaseButton");
}

}  // namespace pitwall
