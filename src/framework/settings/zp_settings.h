/*
 * Passes the game's questions about tunables, build flags, app identity and device on to the
 * framework's settings service. It keeps no copy, so each answer is what the service says at that
 * moment.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"

namespace pitwall::ZP::Settings::API {

using DeviceClass = Zephron::DeviceType;
using VRPlatform = Zephron::VRRuntime;

/// How the game reads its tunables; see `Zephron::Settings`.
class zpSettings {
 public:
  static std::optional<std::string> GetVariable(std::string_view name) { return Service().GetVariable(name); }
  static std::string GetVariable(std::string_view name, std::string_view defaultValue) {
    return Service().GetVariable(name, defaultValue);
  }
  static bool HasBuildFlag(std::string_view flagName) { return Service().HasBuildFlag(flagName); }

  static std::string appVersion() { return Service().GetAppVersion(); }
  static std::string appID() { return Service().GetAppID(); }
  static DeviceClass deviceType() { return Service().GetDeviceType(); }
  static TargetAppstore targetAppstore() { return Service().Profile().targetAppstore; }

 private:
  // Dereferences the pointer without a test, so the framework's settings must exist before the
  // first call to a getter above.
  static const Zephron::Settings& Service() { return *Zephron::ZpApi::Settings(); }
};

}  // namespace pitwall::ZP::Settings::API

namespace pitwall {
using ZP::Settings::API::zpSettings;
}
