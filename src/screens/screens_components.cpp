#include "screens/screens_components.h"

#include "engine/scene/component_types.h"
#include "screens/bindings/race_bindings.h"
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

namespace pitwall {

void AddScreensComponents(ComponentTypes& types) {
  types.Add<UICareerMenuManager>("UICareerMenuManager");
  types.Add<UICareerTile>("UICareerTile");
  types.Add<UIFastForwardManager>("UIFastForwardManager");
  types.Add<UIMessageBoxManager>("UIMessageBoxManager");
  types.Add<UINextRaceTile>("UINextRaceTile");
  types.Add<UITeamComms>("UITeamComms");
  types.Add<UIPlayerAccountManager>("UIPlayerAccountManager");
  types.Add<UIResetGameManager>("UIResetGameManager");
  types.Add<UIExitManager>("UIExitManager");
  types.Add<UIAppUpdateManager>("UIAppUpdateManager");
  types.Add<RateBox>("RateBox");
  types.Add<TranslateRateBox>("TranslateRateBox");
  types.Add<UIBindQualiyRemaining>("UIBindQualiyRemaining");
  types.Add<UIBindTrackName>("UIBindTrackName");
}

}  // namespace pitwall
