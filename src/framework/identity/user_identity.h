#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/identity/user_identity_provider.h"

namespace pitwall::ZP::UserIdentity::API {

/// The registry of identity providers. Names match in any letter case. An empty name means the provider that last
/// signed in, in this run or an earlier one, or else the default provider.
class zpUserIdentity {
 public:
  static constexpr std::string_view ANONYMOUS = "anonymous";
  static constexpr std::string_view DEVICE = "device";
  static constexpr std::string_view FACEBOOK = "facebook";
  static constexpr std::string_view GAMECENTER = "gamecenter";
  static constexpr std::string_view GOOGLE = "google";

  using Succeeded = std::function<void(IUserIdentityProvider&)>;
  using Failed = std::function<void(IUserIdentityProvider&, const std::string& error)>;

  /// Registers the built-in providers. Every other operation does this when it is first needed.
  static void Init();
  /// Hides any earlier provider of the same name.
  static void AddCustomProvider(std::unique_ptr<IUserIdentityProvider> provider);
  /// Null when no provider has that name.
  static IUserIdentityProvider* GetProvider(std::string_view name);
  static bool HasProvider(std::string_view name) { return GetProvider(name); }
  static const std::vector<std::unique_ptr<IUserIdentityProvider>>& UserIdentityProviders();

  static std::string defaultProvider();
  static void SetDefaultProvider(std::string_view name);
  /// Empty before the first sign-in of an installation.
  static std::string lastProvider();

  static void Authenticate(std::string_view provider, Succeeded succeeded, Failed failed = {});
  static void Authenticate(Succeeded succeeded, Failed failed = {}) {
    Authenticate("", std::move(succeeded), std::move(failed));
  }
  static bool IsAuthenticated(std::string_view provider = {});
  static void LogOut(std::string_view provider = {});
  static std::string GetProperty(std::string_view provider, std::string_view propName);
  static std::string GetProperty(std::string_view propName) { return GetProperty("", propName); }
};

}  // namespace pitwall::ZP::UserIdentity::API

namespace pitwall {
using ZP::UserIdentity::API::zpUserIdentity;
}
