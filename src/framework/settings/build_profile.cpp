/*
 * Loads a build profile from its JSON asset and lists the profiles that exist. `Load` sends one
 * reader through two functions, which take the packaging fields and the game's own fields from the
 * same flat object, and then lets it check for leftovers. A member that neither function asks for
 * therefore makes the whole load fail, while an absent one keeps the default from the struct.
 */
#include "framework/settings/build_profile.h"

#include "engine/assets/resources.h"
#include "engine/core/slots.h"
#include "framework/settings/asset_reader.h"

namespace pitwall::Zephron {
namespace {

// These fields have to be read although the game does not use them: left in the reader, they would
// be rejected as unknown. A field added to `PackagingOptions` needs its line here, or a profile
// that sets it no longer loads.
void ReadPackaging(AssetReader& reader, PackagingOptions& options) {
  reader.Read("bundleIdentifier", options.bundleIdentifier);
  // Flags must be JSON booleans; a 1 in place of true is an error.
  reader.Read("devMode", options.devMode);
  reader.Read("pokiAutoFinishLoading", options.pokiAutoFinishLoading);
  reader.Read("storeTag", options.storeTag);
  reader.Read("mobileAdsAppID", options.mobileAdsAppID);
  reader.Read("mobileAdsPlacementID", options.mobileAdsPlacementID);
  reader.Read("mobileAdsRwdPlacementID", options.mobileAdsRwdPlacementID);
  reader.Read("audienceDataKey", options.audienceDataKey);
  reader.Read("facebookAppId", options.facebookAppId);
  reader.Read("editorTestAdMixNonVR", options.editorTestAdMixNonVR);
  reader.Read("inGameAdsAppId", options.inGameAdsAppId);
  reader.Read("inGameAdsTileId", options.inGameAdsTileId);
  reader.Read("inGameAdsBillboardId", options.inGameAdsBillboardId);
  reader.Read("inGameAdsBadgeId", options.inGameAdsBadgeId);
  reader.Read("inGameAdsExtraIds", options.inGameAdsExtraIds);
  reader.Read("editorClearCache", options.editorClearCache);
  reader.Read("enablePlayServices", options.enablePlayServices);
  reader.Read("osigPath", options.osigPath);
  reader.Read("minimumSdkLevel", options.minimumSdkLevel);
  // Numbers are less strict than flags: nlohmann casts between its number types, so 2.7 for a
  // whole-number field is stored as 2 without an error.
  reader.Read("codeVersionIncrease", options.codeVersionIncrease);
  reader.Read("androidTarget22", options.androidTarget22);
  reader.Read("customizePluginSetup", options.customizePluginSetup);
  reader.Read("androidPluginSetup", options.androidPluginSetup);
  reader.Read("customizeManifest", options.customizeManifest);
  reader.Read("manifestAppSection", options.manifestAppSection);
  reader.Read("manifestSection", options.manifestSection);
  reader.Read("daydreamEmulatorIP", options.daydreamEmulatorIP);
  // An object from name to boolean, such as {"a": true}, whereas the next member is a plain array
  // of names.
  reader.Read("scenesExcludedTmp", options.scenesExcludedTmp);
  reader.Read("scenesExcluded", options.scenesExcluded);
  reader.Read("rebrandingEnabled", options.rebrandingEnabled);
  reader.Read("appName", options.appName);
  reader.Read("icon", options.icon);
  reader.Read("styleFolder", options.styleFolder);
}

// `name` is left out on purpose of this list: it comes from the argument of `Load`, and a "name"
// member in the asset is refused like any other unknown one.
void ReadProfile(AssetReader& reader, BuildProfile& profile) {
  // Enumerations are matched by member name, not by number. This field and the next use different
  // enumerations: "Amazon" is valid here but not there, where the name is "AmazonAppstore".
  reader.Read("target", profile.target);
  reader.Read("targetAppstore", profile.targetAppstore);
  // Leave the member out for a build that is tied to no kind of device; a null is refused.
  reader.Read("device", profile.device);
  reader.Read("appleAppId", profile.appleAppId);
  reader.Read("flags", profile.flags);
  // An object such as {"a": "1"}, which becomes one name and value. The value must be text, so an
  // unquoted 1 fails the load.
  reader.Read("defaultVariables", profile.defaultVariables);
  // The flag alone is not enough: `OnlineSettingsAddress` also wants a URL that is not empty.
  reader.Read("onlineSettings", profile.onlineSettings);
  reader.Read("onlineSettingsURL", profile.onlineSettingsURL);
  reader.Read("assetBundleServerURL", profile.assetBundleServerURL);
  reader.Read("cacheWithVersion", profile.cacheWithVersion);
  reader.Read("attributionId", profile.attributionId);
  reader.Read("gameAnalytics", profile.gameAnalytics);
  reader.Read("initNotificationsOnStart", profile.initNotificationsOnStart);
  reader.Read("adCooldownTime", profile.adCooldownTime);
  reader.Read("adStartCooldownTime", profile.adStartCooldownTime);
  reader.Read("rewardedGivesCooldown", profile.rewardedGivesCooldown);
  reader.Read("vrUseCooldown", profile.vrUseCooldown);
  reader.Read("vrGivesCooldown", profile.vrGivesCooldown);
  reader.Read("adsPriority", profile.adsPriority);
  reader.Read("sdApiKey", profile.sdApiKey);
  reader.Read("sdAppId", profile.sdAppId);
  reader.Read("adNetworkAppKey", profile.adNetworkAppKey);
  reader.Read("altAdNetworkKey", profile.altAdNetworkKey);
  reader.Read("videoBillboardPlacement", profile.videoBillboardPlacement);
  reader.Read("videoBillboardId", profile.videoBillboardId);
  reader.Read("billboardAdsAppKey", profile.billboardAdsAppKey);
  reader.Read("videoAdsAppID", profile.videoAdsAppID);
  reader.Read("videoAdsRewardAmount", profile.videoAdsRewardAmount);
  reader.Read("googleVRAdsID", profile.googleVRAdsID);
  reader.Read("vrAdNetworkId", profile.vrAdNetworkId);
  reader.Read("nativeAdAppToken", profile.nativeAdAppToken);
  reader.Read("nativeAdWeight", profile.nativeAdWeight);
  reader.Read("enableExperienceAds", profile.enableExperienceAds);
  // Expects text that `Color::Parse` accepts; anything else fails the load instead of falling back
  // to black.
  reader.Read("fadeColor", profile.fadeColor);
  reader.Read("custom360Background", profile.custom360Background);
  reader.Read("backgroundTiling", profile.backgroundTiling);
  reader.Read("getMoreLink", profile.getMoreLink);
  reader.Read("vr", profile.vr);
  reader.Read("defaultVRDevice", profile.defaultVRDevice);
  reader.Read("enableVRAtStart", profile.enableVRAtStart);
  reader.Read("useEnableHeadtracking", profile.useEnableHeadtracking);
  reader.Read("useAccelerometerNoGyro", profile.useAccelerometerNoGyro);
  reader.Read("disableInputMapper", profile.disableInputMapper);
  reader.Read("enableFallbackController", profile.enableFallbackController);
  reader.Read("autoPatchEventSystem", profile.autoPatchEventSystem);
  reader.Read("inputVRGaze", profile.inputVRGaze);
  reader.Read("gazeTimedSelect", profile.gazeTimedSelect);
  reader.Read("gazeTime", profile.gazeTime);
  reader.Read("gazeSelectDisabledOnController", profile.gazeSelectDisabledOnController);
}

}  // namespace

// The name is the file name without folder and extension: "demo" reads "profiles/demo.json".
Result<BuildProfile> BuildProfile::Load(std::string_view name) {
  const std::string path = fmt::format("profiles/{}.json", name);
  Result<Json> json = Slot<Resources>().ReadJson(path);
  PITWALL_TRY(json);

  BuildProfile profile{.name = std::string(name)};
  // The reader takes over the parsed JSON, so `json` must not be used below. The path is copied in
  // for the error messages.
  AssetReader reader(*std::move(json), path);
  ReadProfile(reader, profile);
  ReadPackaging(reader, profile);
  // Must stay behind both read functions, since it reports a member that is still unread as
  // unknown.
  PITWALL_TRY(reader.Finish());
  return profile;
}

std::vector<std::string> BuildProfile::Names() {
  std::vector<std::string> names;
  for (const std::string& path : Slot<Resources>().List("profiles")) {
    // Turns "profiles/demo.json" into "demo", the form that `Load` takes. The files are not
    // opened, so a listed profile can still fail to load.
    names.push_back(std::filesystem::path(path).stem());
  }
  // Makes the result independent of the order in which the resources are listed.
  std::ranges::sort(names);
  return names;
}

}  // namespace pitwall::Zephron
