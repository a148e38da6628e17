#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "framework/identity/user_identity_provider.h"
#include "services/backend/backend_reply.h"

namespace pitwall {

/// What `EmailIdentity` needs of the main menu's form. Implemented by a component.
class EmailSignInPanel {
 public:
  virtual ~EmailSignInPanel() = default;

  virtual std::string Email() const = 0;
  virtual std::string Password() const = 0;
  virtual void Fill(const std::string& email, const std::string& password) = 0;
  /// The text is translated already.
  virtual void SetStatus(const std::string& text) = 0;
  virtual void ShowStatus(bool shown) = 0;
  virtual void Show(bool shown) = 0;
};

/// What `EmailIdentity` needs of the backend. The game passes `CloudDataHelper::kEmailAccounts`.
struct EmailAccounts {
  void (*authenticate)(const std::string& email, const std::string& password, SuccessCallback, FailureCallback);
  void (*sendPasswordReset)(const std::string& email, SuccessCallback, FailureCallback);
  bool (*isAuthenticated)();
};

/// Signs in to the backend with an e-mail address and a password: silently with those of the last time, which lie in
/// the encrypted store, or else through the form.
class EmailIdentity final : public ZP::UserIdentity::API::IUserIdentityProvider {
 public:
  static constexpr std::string_view kName = "email";
  /// What `Authenticate` fails with when the player cancels the form.
  static constexpr std::string_view kCancelled = "Sign in cancelled";
  /// The reason code of a sign-in that the player broke off after the backend had taken it: a cancel, too.
  static constexpr int kBrokenOff = -2;

  explicit EmailIdentity(EmailAccounts accounts) : _accounts(accounts) {}

  /// Lent by the main menu while that is open.
  Ref<EmailSignInPanel> ui;

  std::string GetName() const override { return std::string(kName); }
  /// While the form is open, a failed attempt is shown there and not reported: only success or a cancel is.
  void Authenticate(Succeeded succeeded, Failed failed) override;
  bool IsAuthenticated() const override { return _accounts.isAuthenticated(); }

  /// Opens the form again, with the words of the last refusal: for a sign-in that the player asked for and that
  /// failed without the form.
  void AskAgain();

  // The form's buttons.
  void UISubmit();
  void UICancel();
  void UIForgot();

 private:
  void AskPlayer(const Failed& failed);
  void ActivateUI(bool on);
  void AuthenticateServer(const std::string& email, const std::string& pw);
  void ShowStatus(std::string_view term);

  EmailAccounts _accounts;
  Succeeded _succeeded;
  Failed _failed;
  /// Translated.
  std::string _lastRefusal;
};

}  // namespace pitwall
