#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pitwall {

/// The scene "reset-game": deletes the player's career everywhere once the confirm button has been held long enough.
class UIResetGameManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  static constexpr float TIMEREQUIRED = 5.0f;

  Ref<Text> txtMain;
  Ref<Text> txtError;
  Ref<Text> txtWaiting;
  Ref<Text> txtClosing;
  Ref<Button> buttonConfirm;
  Ref<Button> buttonCancel;
  Ref<Image> timerBar;

  void ClickResetDown() { timeDown = 0; }
  void ClickResetUp() { timeDown = -1; }
  void ClickCancel();
  void DoResetGame();
  void OnSucceeded();
  void OnError(int err, const std::string& errTxt);

 private:
  void Start() override;
  void Update() override;
  Routine QuitAfterClosing();

  /// Seconds the confirm button has been held, or -1.
  float timeDown = -1;
};

}  // namespace pitwall
