#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace pitwall::Zephron {

/// The boot scene's screen: a loading panel, then the message of the "zp_msg_" settings if there is one. It goes with
/// the boot scene.
class StartupUI : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Object> loadingRoot;
  Ref<Object> msgRoot;
  Ref<Text> uiTxtMsg;
  /// An `Animation` on a button plays while that has the focus.
  Ref<Button> buttonOK;
  Ref<Text> uiTxtOK;
  Ref<Button> buttonMore;
  Ref<Text> uiTxtMore;
  Ref<Canvas> canvas;

  /// Hides both panels.
  void Init();
  void ActiveLoading(bool active);
  /// Hangs the screen in front of the scene's VR viewer. Without one it stays where it can be seen.
  void EnterVRMode();
  /// Without a message, goes straight on to the ready action.
  void TryActivateMessage();
  void DoActionReady();
  void OnClickOK();
  void OnClickMore();
  /// In game seconds. While it lingers, the screen takes no input.
  void Close(float delay);

  Result<> Validate() const override;

 private:
  void OnCreate() override;
  void Update() override;
  void ShowMessage(const std::string& text);
  Routine AfterClickAction();
};

}  // namespace pitwall::Zephron
