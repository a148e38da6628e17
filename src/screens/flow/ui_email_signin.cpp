/*
 * Connects the e-mail form with its identity provider in both directions. Clicks go to the
 * provider, which is looked up each time, and are dropped when there is none. The provider in turn
 * reads the fields and sets the status through the EmailSignInPanel methods. Enabling the form
 * hides the objects listed in disableDuringEmail, and disabling it brings them back.
 */
#include "screens/flow/ui_email_signin.h"

#include "engine/scene/describe.h"
#include "framework/identity/user_identity.h"

namespace pitwall {
void UIEmailSignin::Describe(TypeInfo& type) {
  type.Field("txtTitle", &UIEmailSignin::txtTitle);
  type.Field("txtStatus", &UIEmailSignin::txtStatus);
  type.Field("bConfirm", &UIEmailSignin::bConfirm);
  type.Field("bCancel", &UIEmailSignin::bCancel);
  type.Field("bForgot", &UIEmailSignin::bForgot);
  type.Field("inputEmail", &UIEmailSignin::inputEmail);
  type.Field("inputPassword", &UIEmailSignin::inputPassword);
  type.Field("disableDuringEmail", &UIEmailSignin::disableDuringEmail);
  type.Action("ClickSubmit", &UIEmailSignin::ClickSubmit);
  type.Action("ClickCancel", &UIEmailSignin::ClickCancel);
  type.Action("ClickForgot", &UIEmailSignin::ClickForgot);
}

EmailIdentity* UIEmailSignin::Provider() {
  // A provider of another type under this name gives null as well.
  return dynamic_cast<EmailIdentity*>(zpUserIdentity::GetProvider(EmailIdentity::kName));
}

void UIEmailSignin::ClickSubmit() {
  if (EmailIdentity* provider = Provider()) provider->UISubmit();
}

void UIEmailSignin::ClickCancel() {
  if (EmailIdentity* provider = Provider()) provider->UICancel();
}

void UIEmailSignin::ClickForgot() {
  if (EmailIdentity* provider = Provider()) provider->UIForgot();
}

// Spaces around the address are dropped, but the password below is handed over exactly as typed,
// since a space may belong to it.
std::string UIEmailSignin::Email() const { return inputEmail ? std::string(Trim(inputEmail->Value())) : ""; }

std::string UIEmailSignin::Password() const { return inputPassword ? inputPassword->Value() : ""; }

void UIEmailSignin::Fill(const std::string& email, const std::string& password) {
  if (inputEmail) inputEmail->SetValue(email);
  if (inputPassword) inputPassword->SetValue(password);
}

void UIEmailSignin::SetStatus(const std::string& text) {
  if (txtStatus) txtStatus->SetText(text);
}

void UIEmailSignin::ShowStatus(bool shown) {
  if (txtStatus) txtStatus->GetObject().SetActive(shown);
}

void UIEmailSignin::OnEnable() {
  // The form opens without a status line; a text set earlier stays hidden until ShowStatus(true).
  ShowStatus(false);
  ShowOthers(false);
}

void UIEmailSignin::OnDisable() { ShowOthers(true); }

void UIEmailSignin::ShowOthers(bool shown) const {
  for (const Ref<Object>& other : disableDuringEmail) {
    if (other) other->SetActive(shown);
  }
}

}  // namespace pitwall
