#pragma once

#include "framework/identity/user_identity.h"

namespace pitwall::ZP::UserIdentity::API {

/// A random id, made once for each installation. It never leaves the device.
class AnonymousUserIdentity final : public IUserIdentityProvider {
 public:
  std::string GetName() const override { return std::string(zpUserIdentity::ANONYMOUS); }
  void Authenticate(Succeeded succeeded, Failed failed) override;
  bool IsAuthenticated() const override { return !_userId.empty(); }
  std::string GetProperty(std::string_view propName) const override { return propName == "user-id" ? _userId : ""; }

  /// A GUID in its 36-character form.
  static std::string GenerateAnonymousId();

 private:
  std::string _userId;
};

class DeviceUserIdentity final : public IUserIdentityProvider {
 public:
  std::string GetName() const override { return std::string(zpUserIdentity::DEVICE); }
  void Authenticate(Succeeded succeeded, Failed failed) override;
  bool IsAuthenticated() const override;
  std::string GetProperty(std::string_view propName) const override;
};

/// Holds the name, and refuses, until a build registers a provider that can do more.
class FacebookUserIdentity final : public IUserIdentityProvider {
 public:
  std::string GetName() const override { return std::string(zpUserIdentity::FACEBOOK); }
  void Authenticate(Succeeded succeeded, Failed failed) override;
  bool IsAuthenticated() const override { return false; }
};

/// The local user of the platform's `SocialService`.
class GameCenterIdentity final : public IUserIdentityProvider {
 public:
  std::string GetName() const override { return std::string(zpUserIdentity::GAMECENTER); }
  void Authenticate(Succeeded succeeded, Failed failed) override;
  bool IsAuthenticated() const override;
  std::string GetProperty(std::string_view propName) const override;
  bool IsSupported() const override { return false; }
};

class EmptyUserIdentity final : public IUserIdentityProvider {
 public:
  std::string GetName() const override { return "empty"; }
  void Authenticate(Succeeded succeeded, Failed failed) override;
  bool IsAuthenticated() const override { return false; }
  bool IsSupported() const override { return false; }
};

}  // namespace pitwall::ZP::UserIdentity::API
