#include "screens/screens_components.h"

#include "engine/scene/component_types.h"
#include "screens/flow/main_menu.h"
#include "screens/flow/ui_consent_manager.h"
#include "screens/flow/ui_email_signin.h"
#include "screens/flow/ui_main_menu_manager.h"
#include "screens/flow/ui_new_season_manager.h"
#include "screens/flow/ui_race_completed_manager.h"
#include "screens/flow/ui_start_race_manager.h"
#include "screens/flow/ui_sync_manager.h"
#include "screens/hub/ui_career_menu_manager.h"
#include "screens/hub/ui_career_tile.h"
#include "screens/hub/ui_fast_forward_manager.h"
#include "screens/hub/ui_message_box_manager.h"
#include "screens/hub/ui_next_race_tile.h"
#include "screens/hub/ui_team_comms.h"

namespace pitwall {

void AddScreensComponents(ComponentTypes& types) {
  types.Add<MainMenu>("MainMenu");
  types.Add<UICareerMenuManager>("UICareerMenuManager");
  types.Add<UIChampionshipRow>("UIChampionshipRow");
  types.Add<UIConsentManager>("UIConsentManager");
  types.Add<UIEmailSignin>("UIEmailSignin");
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
}

}  // namespace pitwall
