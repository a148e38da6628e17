/*
 * Runs three small scenes that end in quitting the app or going back to the main menu. The exit
 * scene locks its quit button while a routine polls the career's data state, and unlocks it once
 * no sync is running. In the exit and update scenes Back does the same as the cancel or skip
 * button. The last scene only shows a reason left in a slot and quits through the engine itself.
 */
#include "screens/hub/ui_exit_manager.h"

#include "career/career.h"
#include "engine/engine.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "framework/boot/zp_api.h"
#include "uikit/back_action.h"

namespace pitwall {

void UIExitManager::Describe(TypeInfo& type) {
  type.Field("bQuit", &UIExitManager::bQuit);
  type.Field("tSaving", &UIExitManager::tSaving);
  type.Action("ClickQuit", &UIExitManager::ClickQuit);
  type.Action("ClickCancel", &UIExitManager::ClickCancel);
}

void UIExitManager::Start() { StartRoutine(WaitForSaving()); }

Routine UIExitManager::WaitForSaving() {
  bQuit->interactable = false;
  // The wait comes before the first look at the state, so the button is locked for at least a
  // second, and a sync that starts within that second and is still running is waited for too.
  do {
    co_await RealSeconds(1);
  } while (ManagementData::GetDataState() == ManagementData::DataProcessingState::SYNC);
  bQuit->interactable = true;
  tSaving->Show(false);
}

void UIExitManager::Update() {
  if (WasBackPressed()) ClickCancel();
}

void UIExitManager::ClickQuit() { Zephron::ZpApi::QuitApp(); }

void UIExitManager::ClickCancel() { Slot<Scenes>().Load("main_menu"); }

void UIAppUpdateManager::Describe(TypeInfo& type) {
  type.Action("ClickExit", &UIAppUpdateManager::ClickExit);
  type.Action("ClickSkip", &UIAppUpdateManager::ClickSkip);
}

void UIAppUpdateManager::Update() {
  if (WasBackPressed()) ClickSkip();
}

void UIAppUpdateManager::ClickExit() { Zephron::ZpApi::QuitApp(); }

void UIAppUpdateManager::ClickSkip() { Slot<Scenes>().Load("main_menu"); }

void UICannotStart::Describe(TypeInfo& type) {
  type.Field("tReason", &UICannotStart::tReason);
  type.Action("ClickQuit", &UICannotStart::ClickQuit);
}

void UICannotStart::Start() {
  if (tReason) tReason->SetText(Slot<Reason>().text);
}

void UICannotStart::ClickQuit() { Engine::Quit(); }

}  // namespace pitwall
