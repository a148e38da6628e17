/*
 * Registers the sponsor row's fields under their names and holds no other logic. UISponsorsManager
 * fills the row and later reads resourceID and isMain back from it.
 */
#include "screens/management/ui_sponsor_row.h"

#include "engine/scene/describe.h"

namespace pitwall {

void UISponsorRow::Describe(TypeInfo& type) {
  // This is a slot's ID in the list of slots but an offer's ID in the list of offers.
  type.Field("resourceID", &UISponsorRow::resourceID);
  type.Field("isMain", &UISponsorRow::isMain);
  type.Field("txtName", &UISponsorRow::txtName);
  type.Field("txtSponsorType", &UISponsorRow::txtSponsorType);
  type.Field("imgIcon", &UISponsorRow::imgIcon);
  type.Field("txtIncome", &UISponsorRow::txtIncome);
  type.Field("txtPeriod", &UISponsorRow::txtPeriod);
  type.Field("txtSeasonGoal", &UISponsorRow::txtSeasonGoal);
  type.Field("txtSeasonIncome", &UISponsorRow::txtSeasonIncome);
  type.Field("txtRaceGoal", &UISponsorRow::txtRaceGoal);
  type.Field("txtRaceIncome", &UISponsorRow::txtRaceIncome);
  type.Field("rootButtons", &UISponsorRow::rootButtons);
  type.Field("rootAvailable", &UISponsorRow::rootAvailable);
  type.Field("rootInfo", &UISponsorRow::rootInfo);
  type.Field("rootGoals", &UISponsorRow::rootGoals);
}

}  // namespace pitwall
