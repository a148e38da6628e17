/*
 * Plays the interface's one-shot sounds and gives controls a default click. A submitted control
 * only marks a click as owed; a clip played before `LateUpdate` settles the debt, and otherwise
 * the click sounds there.
 */
#include "uikit/audio/ui_audio_manager.h"

#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"

namespace pitwall {

void UIAudioManager::Describe(TypeInfo& type) {
  type.Field("clipConfirm", &UIAudioManager::clipConfirm);
  type.Field("clipClick", &UIAudioManager::clipClick);
  type.Field("clipCancel", &UIAudioManager::clipCancel);
  type.Field("clipError", &UIAudioManager::clipError);
  type.Field("clipAppear", &UIAudioManager::clipAppear);
  type.Field("clipMoney", &UIAudioManager::clipMoney);
  type.Field("clipWhoosh", &UIAudioManager::clipWhoosh);
  type.Field("clipMechanic", &UIAudioManager::clipMechanic);
  type.Action("OnConfirm", &UIAudioManager::OnConfirm);
  type.Action("OnClick", &UIAudioManager::OnClick);
  type.Action("OnCancel", &UIAudioManager::OnCancel);
  type.Action("OnErrorOrWarning", &UIAudioManager::OnErrorOrWarning);
  type.Action("OnUIAppear", &UIAudioManager::OnUIAppear);
  type.Action("OnSpendCash", &UIAudioManager::OnSpendCash);
  type.Action("OnSpendTokens", &UIAudioManager::OnSpendTokens);
  type.Action("OnReceiveCash", &UIAudioManager::OnReceiveCash);
  type.Action("OnReceiveTokens", &UIAudioManager::OnReceiveTokens);
  type.Action("OnWhoosh", &UIAudioManager::OnWhoosh);
  type.Action("OnMechanic", &UIAudioManager::OnMechanic);
}

// Looks the player up on each call and runs the chosen member on it, so callers need not hold a
// reference.
void UIAudioManager::Play(void (UIAudioManager::*sound)()) {
  if (UIAudioManager* player = Find<UIAudioManager>()) (player->*sound)();
}

void UIAudioManager::OnCreate() {
  _audioS = GetObject().Get<AudioSource>();
  // Only noted here: playing at once would lay the click over a sound that the control's action
  // plays afterwards.
  Slot<EventSystem>().submitted.Connect(*this, [this](Control&) { _clickOwed = true; });
}

void UIAudioManager::LateUpdate() {
  if (_clickOwed) OnClick();
}

void UIAudioManager::PlayClip(const std::shared_ptr<const AudioClip>& clip) {
  // Cleared for whichever clip is played, and even without an audio source, so that a click is not
  // owed again every frame. `OnUIAppear` does not come through here and leaves the click owed.
  _clickOwed = false;
  if (_audioS) _audioS->PlayOneShot(clip);
}

}  // namespace pitwall
