#include "screens/screens_components.h"

#include "engine/scene/component_types.h"
#include "screens/hub/ui_career_menu_manager.h"
#include "screens/hub/ui_career_tile.h"
#include "screens/hub/ui_fast_forward_manager.h"
#include "screens/hub/ui_message_box_manager.h"
#include "screens/hub/ui_next_race_tile.h"
#include "screens/hub/ui_team_comms.h"
#include "screens/management/ui_calendar_manager.h"
#include "screens/management/ui_car_dev_manager.h"
#include "screens/management/ui_driver_row.h"
#include "screens/management/ui_drivers_manager.h"
#include "screens/management/ui_facilities_staff_manager.h"
#include "screens/management/ui_finance_manager.h"
#include "screens/management/ui_manager_row.h"
#include "screens/management/ui_managers_manager.h"
#include "screens/management/ui_season_summary.h"
#include "screens/management/ui_sponsor_row.h"
#include "screens/management/ui_sponsors_manager.h"
#include "screens/management/ui_standings_tables_manager.h"
#include "screens/management/video_cams.h"

namespace pitwall {

void AddScreensComponents(ComponentTypes& types) {
  types.Add<UICareerMenuManager>("UICareerMenuManager");
  types.Add<UICareerTile>("UICareerTile");
  types.Add<UIFastForwardManager>("UIFastForwardManager");
  types.Add<UIMessageBoxManager>("UIMessageBoxManager");
  types.Add<UINextRaceTile>("UINextRaceTile");
  types.Add<UITeamComms>("UITeamComms");
  types.Add<UIDriverRow>("UIDriverRow");
  types.Add<UIDriversManager>("UIDriversManager");
  types.Add<VideoCamsManager>("VideoCamsManager");
  types.Add<VideoCamNonVid>("VideoCamNonVid");
  types.Add<UIVideoCamSourcePicker>("UIVideoCamSourcePicker");
  types.Add<UICarDevManager>("UICarDevManager");
  types.Add<UIResearchRow>("UIResearchRow");
  types.Add<UIResearchInfoTile>("UIResearchInfoTile");
  types.Add<UIFacilitiesStaffManager>("UIFacilitiesStaffManager");
  types.Add<UIFacilitiesRow>("UIFacilitiesRow");
  types.Add<UICalendarManager>("UICalendarManager");
  types.Add<UIRaceCalendarTile>("UIRaceCalendarTile");
  types.Add<UIFinanceManager>("UIFinanceManager");
  types.Add<UISeasonSummary>("UISeasonSummary");
  types.Add<UIStandingsRow>("UIStandingsRow");
  types.Add<UIStandingsTablesManager>("UIStandingsTablesManager");
  types.Add<UIManagerRow>("UIManagerRow");
  types.Add<UIManagersManager>("UIManagersManager");
  types.Add<UISponsorRow>("UISponsorRow");
  types.Add<UISponsorsManager>("UISponsorsManager");
}

}  // namespace pitwall
