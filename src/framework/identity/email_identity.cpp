/*
 * Signs the player in with an address and a password, first with the stored pair and otherwise
 * through the form lent as `ui`. `Authenticate` keeps both callbacks and tries the store; a
 * missing pair or a wrong password opens the form, from where `UISubmit` goes on to
 * `AuthenticateServer` and `UICancel` ends the attempt. The form answers to the kept callbacks, so
 * `Authenticate` has to run before the buttons can report anything. `_lastRefusal` carries the
 * latest refusal over to `AskAgain`.
 */
#include "framework/identity/email_identity.h"

#include "backend/protocol.h"
#include "engine/assets/localisation.h"
#include "engine/core/callbacks.h"
#include "engine/core/strings.h"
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

constexpr std::string_view kNoAddress = "Please enter a valid Email address.";
constexpr std::string_view kGenericRefusal =
    "Sign in failed! Please make sure you are online and your email + password is correct.";

/// Why the address cannot be sent, or empty. The backend judges the rest of it.
std::string_view AddressProblem(std::string_view email) {
  if (email.size() > backend::kMaxEmailLength) return "This Email address is too long.";
  const std::size_t at = email.find('@');
  // Asks for something on both sides of the first @: "a@b" passes, while "@b", "ab" and "a@" do
  // not.
  if (at == 0 || at == email.npos || at + 1 == email.size()) return kNoAddress;
  return {};
}

/// The player's words for a refused sign-in, translated.
std::string RefusalText(const BackendFailure& failure) {
  namespace reason = backend::reason;
  switch (failure.reasonCode) {
    case reason::kMalformed:
      return Translate(kNoAddress);
    case reason::kWrongPassword:
      return Translate("The password does not match this Email address.");
    case reason::kUnreachable:
      return Translate("No connection. Please make sure you are online and try again.");
    case reason::kTooManyAttempts: {
      // The throttle says how long: "... Try again in 8 s".
      const std::size_t digits = failure.error.find_first_of("0123456789");
      // From "... in 8 s" this cuts "8", up to the next space or, without one, to the end of the
      // text. Without digits the player gets the generic refusal.
      const std::string wait =
          digits == std::string::npos ? "" : failure.error.substr(digits, failure.error.find(' ', digits) - digits);
      if (!wait.empty())
        return ReplaceAll(Translate("Too many attempts. Please try again in {0} seconds."), "{0}", wait);
      break;
    }
    default:
      break;
  }
  return Translate(kGenericRefusal);
}

}  // namespace

void EmailIdentity::Authenticate(Succeeded succeeded, Failed failed) {
  _succeeded = succeeded;
  _failed = failed;
  const std::string email = Stored(kEmailKey), password = Stored(kPasswordKey);
  if (email.empty() || password.empty()) return AskPlayer(failed);

  const auto refused = [this, failed](const BackendFailure& failure) {
    if (failure.reasonCode == kBrokenOff) return CallIfSet(failed, std::string(kCancelled));
    _lastRefusal = RefusalText(failure);
    // The stored pair is kept on these failures, such as a lost connection, so the next
    // `Authenticate` tries it again.
    if (failure.reasonCode != backend::reason::kWrongPassword) return CallIfSet(failed, "sign in failed");
    // Only the password goes: the form still opens with the address, and the next `Authenticate`
    // finds the pair incomplete and asks instead of repeating a refused sign-in.
    Store(kPasswordKey, "");
    ui ? AskAgain() : CallIfSet(failed, "can't access sign-in UI");
  };
  _accounts.authenticate(email, password, [succeeded](const std::string&) { CallIfSet(succeeded); }, refused);
}

void EmailIdentity::UISubmit() {
  if (!ui) return;
  const std::string email = ui->Email(), password = ui->Password();
  if (email.empty() || password.empty()) return ShowStatus("Please enter an Email + Password!");
  // Refused here, the address is not stored: the next start must not try it again.
  if (const std::string_view problem = AddressProblem(email); !problem.empty()) return ShowStatus(problem);
  StoreCredentials(email, password);
  AuthenticateServer(email, password);
}

void EmailIdentity::UICancel() {
  ActivateUI(false);
  // A copy, since a callback that calls `Authenticate` overwrites `_failed` while it is running.
  CallIfSet(Failed(_failed), std::string(kCancelled));
}

void EmailIdentity::UIForgot() {
  if (!ui) return;
  const std::string email = ui->Email();
  if (email.empty()) return ShowStatus("Please enter a valid Email address.");
  ui->SetStatus("");
  // Stored so that the form opens with this address next time; the stored password is left as it
  // is.
  Store(kEmailKey, email);
  _accounts.sendPasswordReset(
      email, [this](const std::string&) { ShowStatus("You will receive an Email to reset your password shortly."); },
      [this](const BackendFailure&) {
        ShowStatus(
            "Failed! Are you sure you registered under this Email address?\n"
            "Also make sure you are online to complete this request.");
      });
}

void EmailIdentity::AskAgain() {
  if (!ui) return;
  ActivateUI(true);
  // Set after `ActivateUI`, which hides the status. The text is translated already, so it bypasses
  // the private `ShowStatus`, which would translate it again.
  ui->SetStatus(_lastRefusal.empty() ? Translate(kGenericRefusal) : _lastRefusal);
  ui->ShowStatus(true);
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
    // Stores the pair that worked once more, because `UIForgot` may have put another address in
    // the store since `UISubmit`.
    StoreCredentials(email, pw);
    ActivateUI(false);
    // A copy, because the callback may start another sign-in.
    CallIfSet(Succeeded(_succeeded));
  };
  _accounts.authenticate(email, pw, signedIn, [this](const BackendFailure& failure) {
    if (failure.reasonCode == kBrokenOff) return UICancel();
    // Kept even when the form has gone in the meantime, so that `AskAgain` can show it later.
    _lastRefusal = RefusalText(failure);
    if (!ui) return;
    ui->SetStatus(_lastRefusal);
    ui->ShowStatus(true);
  });
}

void EmailIdentity::ShowStatus(std::string_view term) {
  if (!ui) return;
  ui->SetStatus(Translate(term));
  ui->ShowStatus(true);
}

}  // namespace pitwall
