/*
 * Copies the shared message into the popup each time it is enabled, so the slot must be filled
 * before the popup is activated; a message written while it is open does not show until the next
 * opening.
 */
#include "screens/hub/ui_message_box_manager.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "uikit/named_child.h"

namespace pitwall {

void UIMessageBoxManager::Describe(TypeInfo& type) {
  type.Field("buttonRace", &UIMessageBoxManager::buttonRace);
  type.Field("buttonBack", &UIMessageBoxManager::buttonBack);
  type.Field("buttonClose", &UIMessageBoxManager::buttonClose);
}

void UIMessageBoxManager::OnEnable() {
  const Message& message = Slot<Message>();
  NamedChild<Text>(GetObject(), "@@message-title@@")->SetText(message.messageTitle);
  NamedChild<Text>(GetObject(), "@@message-body@@")->SetText(message.messageBody);
  // Race and back appear together, and close only without them.
  buttonRace->SetActive(message.enableBackRaceButtons);
  buttonBack->SetActive(message.enableBackRaceButtons);
  buttonClose->SetActive(!message.enableBackRaceButtons);
}

}  // namespace pitwall
