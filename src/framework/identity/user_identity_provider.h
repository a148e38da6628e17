#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pitwall::ZP::UserIdentity::API {

/// One means of signing the user in.
class IUserIdentityProvider {
 public:
  using Succeeded = std::function<void()>;
  using Failed = std::function<void(const std::string& error)>;

  virtual ~IUserIdentityProvider() = default;

  virtual std::string GetName() const = 0;
  /// Calls exactly one of the two, now or later.
  virtual void Authenticate(Succeeded succeeded, Failed failed) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void LogOut() {}
  /// Of the signed-in user; empty when the provider has no such property.
  virtual std::string GetProperty(std::string_view /*propName*/) const { return {}; }
  virtual bool IsSupported() const { return true; }
};

}  // namespace pitwall::ZP::UserIdentity::API
