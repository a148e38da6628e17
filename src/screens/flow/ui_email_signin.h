#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "framework/identity/email_identity.h"

namespace pitwall {

/// The main menu's e-mail sign-in form. The identity provider "email" drives it; its object is the form.
class UIEmailSignin : public Component, public EmailSignInPanel {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> txtTitle;
  Ref<Text> txtStatus;
  Ref<Button> bConfirm;
  Ref<Button> bCancel;
  Ref<Button> bForgot;
  Ref<TextInput> inputEmail;
  Ref<TextInput> inputPassword;
  /// Hidden while the form is open.
  std::vector<Ref<Object>> disableDuringEmail;

  /// The provider "email", or null.
  static EmailIdentity* Provider();

  void ClickSubmit();
  void ClickCancel();
  void ClickForgot();

  std::string Email() const override;
  std::string Password() const override;
  void Fill(const std::string& email, const std::string& password) override;
  void SetStatus(const std::string& text) override;
  void ShowStatus(bool shown) override;
  void Show(bool shown) override { GetObject().SetActive(shown); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowOthers(bool shown) const;
};

}  // namespace pitwall
