/*
 * Keeps the list of identity providers and sends each request to the one it names.
 * `GetProviderInternal` resolves the names: an empty one means the provider that last signed in,
 * or else the default, and an unknown one falls to `nobody`, which refuses. A successful
 * `Authenticate` makes its provider the last one and saves the name, so the choice outlasts a
 * restart.
 */
#include "framework/identity/user_identity.h"

#include "engine/core/callbacks.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "framework/identity/built_in_identities.h"

namespace pitwall::ZP::UserIdentity::API {
namespace {

constexpr std::string_view kLastProviderKey = "[zp].lastIdentity";

struct Registry {
  Registry() {
    Offer<AnonymousUserIdentity>();
    Offer<DeviceUserIdentity>();
    Offer<FacebookUserIdentity>();
    Offer<GameCenterIdentity>();
  }

  template <class Provider>
  void Offer() {
    // An unsupported provider is dropped here and cannot be found by name; `GameCenterIdentity` is
    // one, as its `IsSupported` returns false.
    if (auto provider = std::make_unique<Provider>(); provider->IsSupported()) providers.push_back(std::move(provider));
  }

  std::vector<std::unique_ptr<IUserIdentityProvider>> providers;
  /// Answers for every name that is not registered.
  EmptyUserIdentity nobody;
  std::string defaultProvider{zpUserIdentity::ANONYMOUS};
  std::string lastProvider = Slot<Preferences>().GetString(kLastProviderKey);
};

IUserIdentityProvider& GetProviderInternal(std::string_view name) {
  Registry& registry = Slot<Registry>();
  if (name.empty()) {
    // A last provider saved in an earlier run may not be registered in this one, hence the test.
    // Both strings live in the registry, so the view does not point to a temporary.
    name = zpUserIdentity::HasProvider(registry.lastProvider) ? registry.lastProvider : registry.defaultProvider;
  }
  IUserIdentityProvider* provider = zpUserIdentity::GetProvider(name);
  return provider ? *provider : registry.nobody;
}

}  // namespace

void zpUserIdentity::Init() { Slot<Registry>(); }

void zpUserIdentity::AddCustomProvider(std::unique_ptr<IUserIdentityProvider> provider) {
  auto& providers = Slot<Registry>().providers;
  // Goes in front because `GetProvider` returns the first match: a custom provider takes
  // precedence over a built-in one of the same name. It must not be null, since the search calls
  // `GetName` on the entries it passes.
  providers.insert(providers.begin(), std::move(provider));
}

IUserIdentityProvider* zpUserIdentity::GetProvider(std::string_view name) {
  for (const auto& provider : UserIdentityProviders()) {
    if (EqualsIgnoreCase(provider->GetName(), name)) return provider.get();
  }
  return nullptr;
}

const std::vector<std::unique_ptr<IUserIdentityProvider>>& zpUserIdentity::UserIdentityProviders() {
  return Slot<Registry>().providers;
}

std::string zpUserIdentity::defaultProvider() { return Slot<Registry>().defaultProvider; }

void zpUserIdentity::SetDefaultProvider(std::string_view name) { Slot<Registry>().defaultProvider = name; }

std::string zpUserIdentity::lastProvider() { return Slot<Registry>().lastProvider; }

void zpUserIdentity::Authenticate(std::string_view provider, Succeeded succeeded, Failed failed) {
  // Copied, because the callbacks may run after the caller's view has expired.
  const std::string name(provider);
  const auto signedIn = [name, succeeded] {
    IUserIdentityProvider& resolved = GetProviderInternal(name);
    // Recorded before the caller's callback, so an empty name used in there already means this
    // provider.
    Slot<Registry>().lastProvider = resolved.GetName();
    Slot<Preferences>().SetString(kLastProviderKey, resolved.GetName());
    Slot<Preferences>().Save();
    CallIfSet(succeeded, resolved);
  };
  const auto refused = [name, failed](const std::string& error) {
    CallIfSet(failed, GetProviderInternal(name), error);
  };
  GetProviderInternal(name).Authenticate(signedIn, refused);
}

bool zpUserIdentity::IsAuthenticated(std::string_view provider) {
  return GetProviderInternal(provider).IsAuthenticated();
}

void zpUserIdentity::LogOut(std::string_view provider) { GetProviderInternal(provider).LogOut(); }

std::string zpUserIdentity::GetProperty(std::string_view provider, std::string_view propName) {
  return GetProviderInternal(provider).GetProperty(propName);
}

}  // namespace pitwall::ZP::UserIdentity::API
