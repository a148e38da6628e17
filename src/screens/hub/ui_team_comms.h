/*
 * Declares the panel that shows advice for the team: Start gathers the messages once, and a later
 * change in the career appears only after another call of GenerateMessages.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "screens/hub/team_advice.h"
#include "uikit/ui_bind_icon.h"

namespace pitwall {

/// Shows the two most pressing pieces of the team's advice.
class UITeamComms : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Object> rootComm1;
  Ref<Object> rootComm2;
  Ref<Object> rootNoMessages;
  Ref<Text> title1;
  Ref<Text> title2;
  Ref<Text> message1;
  Ref<Text> message2;
  Ref<UIBindIcon> icon1;
  Ref<UIBindIcon> icon2;

  void GenerateMessages();
  // Holds all gathered messages, including those past the two shown; the next GenerateMessages
  // replaces them.
  const std::vector<TeamCommsMessage>& Messages() const { return messages; }

 private:
  void Start() override { GenerateMessages(); }
  void UpdateToUI();
  static void AssignToUI(const TeamCommsMessage& m, UIBindIcon& icon, Text& title, Text& message);

  std::vector<TeamCommsMessage> messages;
};

}  // namespace pitwall
