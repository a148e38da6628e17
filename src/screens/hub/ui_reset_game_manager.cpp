/*
 * Resets the career once a count in real time has reached TIMEREQUIRED, with a bar that shows the
 * progress. Update drives the count and then calls DoResetGame, which replaces the buttons with a
 * waiting text and passes two callbacks to ManagementData. Success shows the closing text and
 * quits the app after a pause; failure brings the buttons back for another try.
 */
#include "screens/hub/ui_reset_game_manager.h"

#include <algorithm>

#include "career/career.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "framework/analytics/event_tracking.h"
#include "framework/boot/zp_api.h"
#include "uikit/back_action.h"

namespace pitwall {

void UIResetGameManager::Describe(TypeInfo& type) {
  type.Field("txtMain", &UIResetGameManager::txtMain);
  type.Field("txtError", &UIResetGameManager::txtError);
  type.Field("txtWaiting", &UIResetGameManager::txtWaiting);
  type.Field("txtClosing", &UIResetGameManager::txtClosing);
  type.Field("buttonConfirm", &UIResetGameManager::buttonConfirm);
  type.Field("buttonCancel", &UIResetGameManager::buttonCancel);
  type.Field("timerBar", &UIResetGameManager::timerBar);
  type.Action("ClickResetDown", &UIResetGameManager::ClickResetDown);
  type.Action("ClickResetUp", &UIResetGameManager::ClickResetUp);
  type.Action("ClickCancel", &UIResetGameManager::ClickCancel);
}

void UIResetGameManager::Start() {
  txtWaiting->Show(false);
  txtError->Show(false);
  txtClosing->Show(false);
  timerBar->fillAmount = 0;
  EventTracking::NotifyViewResetGame();
}

void UIResetGameManager::Update() {
  // Back leaves as cancel does, but not once the backend has been asked.
  if (WasBackPressed() && buttonCancel->GetObject().IsActive()) return ClickCancel();
  // A negative timeDown means that no count is running, so the bar is emptied.
  if (timeDown < 0) {
    timerBar->fillAmount = 0;
    return;
  }
  // The cap keeps the bar from passing full: at 0.9 of the required time, a frame worth 0.2 of it
  // gives exactly 1.
  timeDown = std::min(timeDown + Time::RealDelta(), TIMEREQUIRED);
  timerBar->fillAmount = timeDown / TIMEREQUIRED;
  if (timeDown >= TIMEREQUIRED) {
    // Ended before the reset is asked for, so that the next frame does not ask again.
    timeDown = -1;
    DoResetGame();
  }
}

void UIResetGameManager::ClickCancel() { Slot<Scenes>().Load("sync"); }

void UIResetGameManager::DoResetGame() {
  EventTracking::NotifyConfirmResetGame();
  // Hiding this button also switches Back off, since Update checks that it is active.
  buttonCancel->Show(false);
  buttonConfirm->Show(false);
  txtWaiting->Show(true);
  txtError->Show(false);
  ManagementData::ResetGame(Bind(&UIResetGameManager::OnSucceeded), Bind(&UIResetGameManager::OnError));
}

void UIResetGameManager::OnSucceeded() {
  txtMain->Show(false);
  txtError->Show(false);
  txtWaiting->Show(false);
  txtClosing->Show(true);
  StartRoutine(QuitAfterClosing());
}

void UIResetGameManager::OnError(int err, const std::string& errTxt) {
  LogWarning("The career could not be reset ({}): {}", err, errTxt);
  // Back works again from here too, and a new try has to count from the start.
  buttonCancel->Show(true);
  buttonConfirm->Show(true);
  txtWaiting->Show(false);
  txtError->Show(true);
}

Routine UIResetGameManager::QuitAfterClosing() {
  // Real time gives the player 5.5 seconds to read the closing text before the app quits.
  co_await RealSeconds(5.5f);
  Zephron::ZpApi::QuitApp();
}

}  // namespace pitwall
