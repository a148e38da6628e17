#include "framework/identity/email_identity.h"

#include "backend/protocol.h"
#include "engine/assets/localisation.h"
#include "engine/core/callbacks.h"
#include "engine/storage/encrypted_store.h"

namespace pitwall {
namespace {

constexpr std::string_view kEmailKey = "vm_uidem";
constexpr std::string_view kPasswordKey = "vm_uidpw";

std::string Stored(std::string_view key) { return Slot<EncryptedStore>().GetString(key); }

void Store(std::string_view key, std::string_view value) {
  Slot<EncryptedStore>().SetString(key, value);
  Slot<EncryptedStore>().Save();
}

void StoreCredentials(std::string_view email, std::string_view password) {
  const StorageTransaction transaction;
  Store(kEmailKey, email);
  Store(kPasswordKey, password);
}

}  // namespace

void EmailIdentity::Authenticate(Succeeded succeeded, Failed failed) {
  _succeeded = succeeded;
  _failed = failed;
  const std::string email = Stored(kEmailKey), password = Stored(kPasswordKey);
  if (email.empty() || password.empty()) return AskPlayer(failed);

  const auto refused = [this, failed](const BackendFailure& failure) {
    if (failure.reasonCode != backend::reason::kWrongPassword) return CallIfSet(failed, "sign in failed");
    Store(kPasswordKey, "");
    AskPlayer(failed);
  };
  _accounts.authenticate(email, password, [succeeded](const std::string&) { CallIfSet(succeeded); }, refused);
}

void EmailIdentity::UISubmit() {
  if (!ui) return;
  const std::string email = ui->Email(), password = ui->Password();
  if (email.empty() || password.empty()) return ShowStatus("Please enter an Email + Password!");
  StoreCredentials(email, password);
  AuthenticateServer(email, password);
}

void EmailIdentity::UICancel() {
  ActivateUI(false);
  CallIfSet(Failed(_failed), "Sign in cancelled");
}

void EmailIdentity::UIForgot() {
  if (!ui) return;
  const std::string email = ui->Email();
  if (email.empty()) return ShowStatus("Please enter a valid Email address.");
  ui->SetStatus("");
  Store(kEmailKey, email);
  _accounts.sendPasswordReset(
      email, [this](const std::string&) { ShowStatus("You will receive an Email to reset your password shortly."); },
      [this](const BackendFailure&) {
        ShowStatus(
            "Failed! Are you sure you registered under this Email address?\n"
            "Also make sure you are online to complete this request.");
      });
}

void EmailIdentity::AskPlayer(const Failed& failed) {
  ui ? ActivateUI(true) : CallIfSet(failed, "can't access sign-in UI");
}

void EmailIdentity::ActivateUI(bool on) {
  if (!ui) return;
  if (on) ui->Fill(Stored(kEmailKey), Stored(kPasswordKey));
  ui->ShowStatus(false);
  ui->Show(on);
}

void EmailIdentity::AuthenticateServer(const std::string& email, const std::string& pw) {
  ShowStatus("Signing in...");
  const auto signedIn = [this, email, pw](const std::string&) {
    StoreCredentials(email, pw);
    ActivateUI(false);
    // A copy, because the callback may start another sign-in.
    CallIfSet(Succeeded(_succeeded));
  };
  _accounts.authenticate(email, pw, signedIn, [this](const BackendFailure&) {
    ShowStatus("Sign in failed! Please make sure you are online and your email + password is correct.");
  });
}

void EmailIdentity::ShowStatus(std::string_view term) {
  if (!ui) return;
  ui->SetStatus(Translate(term));
  ui->ShowStatus(true);
}

}  // namespace pitwall
