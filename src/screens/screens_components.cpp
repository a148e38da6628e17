/*
 * Registers the component classes of the screens, from the main menu and the hub to the management
 * views and race bindings, in one ComponentTypes table. AddScreensComponents is the single entry
 * point and keeps no state; it only pairs a class with a text name. A new screen component needs
 * its header included above and its own Add line here.
 */
#include "screens/screens_components.h"

#include "engine/scene/component_types.h"
#include "screens/bindings/race_bindings.h"
#include "screens/flow/main_menu.h"
#include "screens/flow/ui_consent_manager.h"
#include "screens/flow/ui_email_signin.h"
#include "screens/flow/ui_guest_career_question.h"
#include "screens/flow/ui_main_menu_manager.h"
#include "screens/flow/ui_new_season_manager.h"
#include "screens/flow/ui_race_completed_manager.h"
#include "screens/flow/ui_start_race_manager.h"
#include "screens/flow/ui_sync_manager.h"
#include "screens/hub/rate_box.h"
#include "screens/hub/ui_career_menu_manager.h"
#include "screens/hub/ui_career_tile.h"
#include "screens/hub/ui_exit_manager.h"
#include "screens/hub/ui_fast_forward_manager.h"
#include "screens/hub/ui_message_box_manager.h"
#include "screens/hub/ui_next_race_tile.h"
#include "screens/hub/ui_player_account_manager.h"
#include "screens/hub/ui_reset_game_manager.h"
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

// The names are plain literals, not derived from the classes. Renaming a class therefore leaves
// its registered name unchanged, and changing a literal changes the name for whatever looks the
// type up by it.
void AddScreensComponents(ComponentTypes& types) {
  types.Add<MainMenu>("MainMenu");
  types.Add<UICareerMenuManager>("UICareerMenuManager");
  types.Add<UIChampionshipRow>("UIChampionshipRow");
  types.Add<UIConsentManager>("UIConsentManager");
  types.Add<UISaveDamage>("UISaveDamage");
  types.Add<UIEmailSignin>("UIEmailSignin");
  types.Add<UIGuestCareerQuestion>("UIGuestCareerQuestion");
  types.Add<UIMainMenuManager>("UIMainMenuManager");
  types.Add<UINewSeasonManager>("UINewSeasonManager");
  types.Add<UIRaceCompletedManager>("UIRaceCompletedManager");
  types.Add<UIStartRaceManager>("UIStartRaceManager");
  types.Add<UISyncManager>("UISyncManager");
  types.Add<UICareerTile>("UICareerTile");
  types.Add<UIFastForwardManager>("UIFastForwardManager");
  types.Add<UIMessageBoxManager>("UIMessageBoxManager");
  types.Add<UINextRaceTile>("UINextRaceTile");
  types.Add<UITeamComms>("UITeamComms");
  types.Add<UIPlayerAccountManager>("UIPlayerAccountManager");
  types.Add<UIResetGameManager>("UIResetGameManager");
  types.Add<UIExitManager>("UIExitManager");
  types.Add<UICannotStart>("UICannotStart");
  types.Add<UIAppUpdateManager>("UIAppUpdateManager");
  types.Add<RateBox>("RateBox");
  types.Add<TranslateRateBox>("TranslateRateBox");
  types.Add<UIDriverRow>("UIDriverRow");
  types.Add<UIDriversManager>("UIDriversManager");
  // The next three come from one header. VideoCamNonVid and UIVideoCamSourcePicker work as a pair
  // through a shared texture, so the picker has nothing to show unless some camera publishes a
  // still.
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
  // The row is a component of its own: the tables manager holds a reference to one and fetches
  // this type from each row it fills. The two registrations belong together.
  types.Add<UIStandingsRow>("UIStandingsRow");
  types.Add<UIStandingsTablesManager>("UIStandingsTablesManager");
  types.Add<UIManagerRow>("UIManagerRow");
  types.Add<UIManagersManager>("UIManagersManager");
  // The same pairing as for the standings: UISponsorsManager fetches this type from its rows, and
  // its actions take such a row as their argument.
  types.Add<UISponsorRow>("UISponsorRow");
  types.Add<UISponsorsManager>("UISponsorsManager");
  // The spelling is the same in the class and in the literal, so correcting one does not correct
  // the other.
  types.Add<UIBindQualiyRemaining>("UIBindQualiyRemaining");
  types.Add<UIBindTrackName>("UIBindTrackName");
}

}  // namespace pitwall
