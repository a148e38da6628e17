#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/string_map.h"
#include "engine/scene/component.h"
#include "framework/settings/framework_settings.h"

namespace pitwall::Zephron {

enum class DeviceType { Unknown, Handheld, Desktop, Console, TV, VR };

/// The settings service: answers every lookup of a setting, a build flag or the kind of device.
class Settings : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// The two process-wide tables. Online values win.
  static StringMap<std::string>& onlineSettings();
  static StringMap<std::string>& defaultSettings();
  static DeviceType GetDeviceTypeHelper();

  void LoadSettings();
  /// Lets the "zp_ads_" settings and their like overwrite the fields of the build profile, in memory.
  void ApplyToProfile();
  /// Settles the A/B variant and reports the user segment, once the framework is up.
  void ApplyUserSegment();

  /// The name with the A/B variant in front is tried first. An empty value is a value.
  std::optional<std::string> GetVariable(std::string_view name) const;
  /// Here the default also stands in for an empty value.
  std::string GetVariable(std::string_view name, std::string_view defaultValue) const;
  int GetVariableInt(std::string_view name, int defaultValue) const;
  float GetVariableFloat(std::string_view name, float defaultValue) const;

  bool HasBuildFlag(std::string_view flagName) const;
  DeviceType GetDeviceType() const { return GetDeviceTypeHelper(); }
  std::string GetAppVersion() const { return _frameworkSettings ? _frameworkSettings->appVersion : ""; }
  std::string GetAppID() const { return _frameworkSettings ? _frameworkSettings->appID : ""; }
  TargetStore GetTargetStore() const { return _buildProfile ? _buildProfile->target : TargetStore::Other; }

  /// Null when missing, which `LoadSettings` has logged.
  const Zephron::FrameworkSettings* FrameworkSettings() const { return _frameworkSettings; }
  Zephron::BuildProfile* BuildProfile() const { return _buildProfile; }
  /// The build profile, or a nameless one of defaults when there is none.
  const Zephron::BuildProfile& Profile() const;

  /// Where the native-ad client is to send its requests; empty for its own address.
  const std::string& NativeAdServer() const { return _nativeAdServer; }

 private:
  Routine SettleVariantAndSegment();

  Zephron::FrameworkSettings* _frameworkSettings = nullptr;
  Zephron::BuildProfile* _buildProfile = nullptr;
  std::string _nativeAdServer;
};

}  // namespace pitwall::Zephron
