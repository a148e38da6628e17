/*
 * Implements the built-in identity providers, which answer `Authenticate` through its callbacks.
 * The anonymous one creates and keeps an id, the device one relies on the id of `Device`, and
 * `GameCenterIdentity` passes the question to `SocialService`, whose answer arrives through a
 * callback. The Facebook and empty ones refuse every attempt.
 */
#include "framework/identity/built_in_identities.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/callbacks.h"
#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "services/social/social_service.h"

namespace pitwall::ZP::UserIdentity::API {
namespace {

constexpr std::string_view kAnonymousIdKey = "[zp].anonymousUserId";

}  // namespace

void AnonymousUserIdentity::Authenticate(Succeeded succeeded, Failed) {
  auto& preferences = Slot<Preferences>();
  // The id in memory wins, then the stored one. A new id is made only when both are empty, and it
  // is saved before success is reported, so that later runs find it again.
  if (_userId.empty()) _userId = preferences.GetString(kAnonymousIdKey);
  if (_userId.empty()) {
    _userId = GenerateAnonymousId();
    preferences.SetString(kAnonymousIdKey, _userId);
    preferences.Save();
  }
  CallIfSet(succeeded);
}

std::string AnonymousUserIdentity::GenerateAnonymousId() {
  std::random_device source;
  const auto bits = [&](int count) { return source() >> (32 - count); };
  // Fixes the two marks of a random (version 4) UUID: the literal 4 opens the third group, and
  // 0x8000 with 14 random bits gives 8000 to bfff, so the fourth group starts with 8, 9, a or b.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), 0x8000 | bits(14),
                     bits(16), bits(32));
}

void DeviceUserIdentity::Authenticate(Succeeded succeeded, Failed failed) {
  IsAuthenticated() ? CallIfSet(succeeded) : CallIfSet(failed, "No device-id available");
}

bool DeviceUserIdentity::IsAuthenticated() const { return !Slot<Device>().uniqueId.empty(); }

std::string DeviceUserIdentity::GetProperty(std::string_view propName) const {
  return propName == "device-id" || propName == "user-id" ? Slot<Device>().uniqueId : "";
}

void FacebookUserIdentity::Authenticate(Succeeded, Failed failed) { CallIfSet(failed, "Facebook not supported"); }

void GameCenterIdentity::Authenticate(Succeeded succeeded, Failed failed) {
  if (IsAuthenticated()) return CallIfSet(succeeded);
  Slot<SocialService>().Authenticate([succeeded, failed](bool signedIn) {
    signedIn ? CallIfSet(succeeded) : CallIfSet(failed, "Failed to login GameCenter");
  });
}

bool GameCenterIdentity::IsAuthenticated() const { return Slot<SocialService>().IsAuthenticated(); }

std::string GameCenterIdentity::GetProperty(std::string_view propName) const {
  return propName == "user-id" ? Slot<SocialService>().LocalUserId() : "";
}

void EmptyUserIdentity::Authenticate(Succeeded, Failed failed) { CallIfSet(failed, "Not implemented"); }

}  // namespace pitwall::ZP::UserIdentity::API
