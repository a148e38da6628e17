/*
 * Answers setting lookups from two process-wide tables and writes some of the values into the
 * build profile. `LoadSettings` finds the profile, fills the defaults, applies the settings, and
 * starts a routine that settles the variant and reports the segment some frames later. The profile
 * is shared and changed in place, so code that reads it directly sees the applied values too.
 */
#include "framework/settings/settings.h"

#include "engine/scene/describe.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/ab_helper.h"

namespace pitwall::Zephron {
namespace {

struct Tables {
  StringMap<std::string> online;
  StringMap<std::string> defaults;
};

// The pointer leads into a table and is only good until that entry changes or goes.
const std::string* FindVariable(std::string_view name) {
  const Tables& tables = Slot<Tables>();
  const std::string* online = Lookup(tables.online, name);
  return online ? online : Lookup(tables.defaults, name);
}

}  // namespace

void Settings::Describe(TypeInfo& type) { type.Action("ApplyToProfile", &Settings::ApplyToProfile); }

StringMap<std::string>& Settings::onlineSettings() { return Slot<Tables>().online; }

StringMap<std::string>& Settings::defaultSettings() { return Slot<Tables>().defaults; }

DeviceType Settings::GetDeviceTypeHelper() {
  const Device& device = Slot<Device>();
  // These television boxes do not call themselves one.
  if (Contains(device.model, "Amazon") && (Contains(device.model, "AFT") || Contains(device.model, "KFSLWI"))) {
    // Decided before the switch, so the model name overrides the device class.
    return DeviceType::TV;
  }
  switch (device.deviceClass) {
    case DeviceClass::TV:
      return DeviceType::TV;
    case DeviceClass::Phone:
    case DeviceClass::Tablet:
      return DeviceType::Handheld;
    case DeviceClass::Desktop:
      return DeviceType::Desktop;
  }
  return DeviceType::Unknown;
}

void Settings::LoadSettings() {
  _frameworkSettings = Zephron::FrameworkSettings::Get();
  if (!_frameworkSettings) return LogError("FrameworkSettings NOT found!");
  if (!_frameworkSettings->currentBuildProfile) return LogError("No BuildProfile is set!");
  _buildProfile = &*_frameworkSettings->currentBuildProfile;

  // Filled only while empty, so a second `LoadSettings` keeps what the table holds.
  if (StringMap<std::string>& defaults = defaultSettings(); defaults.empty()) {
    for (const auto& [name, value] : _frameworkSettings->defaultSharedVariables) defaults[name] = value;
    // Comes second so that the profile's value replaces a shared one of the same name.
    for (const auto& [name, value] : _buildProfile->defaultVariables) defaults[name] = value;
  }
  ApplyToProfile();
  ApplyUserSegment();
}

// Current field values serve as the fallbacks, so this can run again whenever the tables change.
// The earlier values are not kept: a setting that later disappears leaves its last effect in the
// profile.
void Settings::ApplyToProfile() {
  if (!_buildProfile) return;
  Zephron::BuildProfile& profile = *_buildProfile;
  // An empty setting does overwrite a text field, which lets a setting blank it. The numbers above
  // all fall back on empty instead.
  const auto text = [this](std::string_view key, std::string& field) { field = GetVariable(key).value_or(field); };
  const auto flag = [this](std::string_view key, bool& field) {
    // Only the exact text "false" clears a flag; any other value that is present sets it.
    if (const auto value = GetVariable(key)) field = *value != "false";
  };

  profile.adCooldownTime = GetVariableFloat("zp_ads_cooldown", profile.adCooldownTime);
  profile.adStartCooldownTime = GetVariableFloat("zp_ads_startcooldown", profile.adStartCooldownTime);
  profile.nativeAdWeight = Saturate(GetVariableFloat("zp_ads_nativeadweight", profile.nativeAdWeight));
  profile.videoAdsRewardAmount = GetVariableInt("zp_ads_videoadsrewardamount", profile.videoAdsRewardAmount);
  _nativeAdServer = GetVariable("zp_ads_nativeserver", _nativeAdServer);

  flag("zp_ads_rwdgivescooldown", profile.rewardedGivesCooldown);
  flag("zp_ads_vrgivescooldown", profile.vrGivesCooldown);
  flag("zp_ads_vrusecooldown", profile.vrUseCooldown);

  text("zp_ads_nativead", profile.nativeAdAppToken);
  text("zp_ads_priority", profile.adsPriority);
  text("zp_ads_altnetworkkey", profile.altAdNetworkKey);
  text("zp_ads_gmg", profile.getMoreLink);
  text("zp_appleappid", profile.appleAppId);
  text("zp_ads_videoadsappid", profile.videoAdsAppID);
  text("zp_vr_defaultdevice", profile.defaultVRDevice);
  text("zp_ads_vradnetworkid", profile.vrAdNetworkId);
  text("zp_ads_gvrid", profile.googleVRAdsID);
  text("zp_ads_videobillboardplacement", profile.videoBillboardPlacement);
  text("zp_ads_videobillboardid", profile.videoBillboardId);
  text("zp_ads_billboardads", profile.billboardAdsAppKey);
}

void Settings::ApplyUserSegment() { StartRoutine(SettleVariantAndSegment()); }

Routine Settings::SettleVariantAndSegment() {
  // The state is read before the wait, so one frame still passes after the check that finds the
  // framework ready. The wait below the loop adds a second.
  for (bool initializing = true; initializing;) {
    initializing = ZpApi::IsInitializing();
    co_await EndOfFrame();
  }
  co_await EndOfFrame();

  // Has to precede the lookup, so that a segment meant for the drawn variant is found.
  ABHelper::Init();
  const std::string segment = GetVariable("zp_user_segment", "");
  if (!segment.empty()) ZpApi::TrackAttributionView("@SEG@" + segment);
}

std::optional<std::string> Settings::GetVariable(std::string_view name) const {
  const std::string& variant = ABHelper::GetABId();
  // With variant "b", "zp_ads_gmg" is sought as "b_zp_ads_gmg" in the online table and then the
  // defaults, and only then under its plain name in both. A variant's default thus beats a plain
  // online value.
  const std::string* value = variant.empty() ? nullptr : FindVariable(fmt::format("{}_{}", variant, name));
  if (!value) value = FindVariable(name);
  return value ? std::optional(*value) : std::nullopt;
}

std::string Settings::GetVariable(std::string_view name, std::string_view defaultValue) const {
  std::optional<std::string> value = GetVariable(name);
  return value && !value->empty() ? *std::move(value) : std::string(defaultValue);
}

int Settings::GetVariableInt(std::string_view name, int defaultValue) const {
  // Missing, empty and unparsable values all end in the default.
  return ParseNumber<int>(GetVariable(name, "")).value_or(defaultValue);
}

float Settings::GetVariableFloat(std::string_view name, float defaultValue) const {
  return ParseNumber<float>(GetVariable(name, "")).value_or(defaultValue);
}

bool Settings::HasBuildFlag(std::string_view flagName) const {
  return std::ranges::count(Profile().flags, flagName) > 0;
}

const BuildProfile& Settings::Profile() const {
  // Static, so the returned reference stays valid after the call.
  static const Zephron::BuildProfile kDefaults;
  return _buildProfile ? *_buildProfile : kDefaults;
}

}  // namespace pitwall::Zephron
