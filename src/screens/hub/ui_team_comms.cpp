/*
 * Fills a panel with at most two pieces of advice for the team. GenerateMessages gathers the list
 * and passes on to UpdateToUI, which switches the roots by the number of messages and lets
 * AssignToUI write each one shown.
 */
#include "screens/hub/ui_team_comms.h"

#include "career/career.h"
#include "engine/scene/describe.h"

namespace pitwall {

void UITeamComms::Describe(TypeInfo& type) {
  type.Field("rootComm1", &UITeamComms::rootComm1);
  type.Field("rootComm2", &UITeamComms::rootComm2);
  type.Field("rootNoMessages", &UITeamComms::rootNoMessages);
  type.Field("title1", &UITeamComms::title1);
  type.Field("title2", &UITeamComms::title2);
  type.Field("message1", &UITeamComms::message1);
  type.Field("message2", &UITeamComms::message2);
  type.Field("icon1", &UITeamComms::icon1);
  type.Field("icon2", &UITeamComms::icon2);
}

void UITeamComms::GenerateMessages() {
  messages = ManagementData::IsDataLoaded() ? GatherTeamAdvice() : std::vector<TeamCommsMessage>();
  UpdateToUI();
}

void UITeamComms::UpdateToUI() {
  rootNoMessages->SetActive(messages.empty());
  rootComm1->SetActive(!messages.empty());
  // With no message only rootNoMessages is on, with one only rootComm1, and with two or more both
  // comm roots. A third message stays in the list unseen.
  rootComm2->SetActive(messages.size() > 1);
  if (!messages.empty()) AssignToUI(messages[0], *icon1, *title1, *message1);
  if (messages.size() > 1) AssignToUI(messages[1], *icon2, *title2, *message2);
}

void UITeamComms::AssignToUI(const TeamCommsMessage& m, UIBindIcon& icon, Text& title, Text& message) {
  title.SetText(m.title);
  message.SetText(m.message);
  // The manager is looked up only when no driver is set, so a driver takes precedence.
  icon.SetIcon(m.driver != TeamCommsMessage::kNobody
                   ? ManagementData::Drivers().GetDriver(m.driver).iconID
                   : ManagementData::Managers().GetManager(static_cast<ManagerType>(m.manager)).iconID);
  icon.SetTeamStyle(ManagementData::Player().teamColor);
}

}  // namespace pitwall
