/*
 * Returns the player to the hub as soon as the wait for the next race is no longer running, or
 * starts the race at once after a hurry.
 */
#include "screens/hub/ui_fast_forward_manager.h"

#include "career/career.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "uikit/career_hub.h"

namespace pitwall {

void UIFastForwardManager::Describe(TypeInfo& type) {
  type.Field("purchase", &UIFastForwardManager::purchase);
  type.Action("OnHurry", &UIFastForwardManager::OnHurry);
  type.Action("ClickCancel", &UIFastForwardManager::ClickCancel);
}

void UIFastForwardManager::OnHurry() {
  purchase->GetObject().SetActive(false);
  // Cached before the scene changes, so that the race loads with the career already stored.
  ManagementData::CacheAllAtOnce();
  Slot<Scenes>().Load("race");
}

// Null stands for the hub's main view, unless another next view has been set there.
void UIFastForwardManager::ClickCancel() { Find<CareerHub>()->ActivateUI(nullptr); }

void UIFastForwardManager::Update() {
  if (!ManagementData::Season().GetNextRaceTimer().IsRunning()) ClickCancel();
}

}  // namespace pitwall
