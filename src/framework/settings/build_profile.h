#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/result.h"
#include "engine/device/device.h"

namespace pitwall::ZP::Settings::API {

enum class TargetAppstore {
  Unknown = 0,
  Custom = 1,
  AppStore = 100,
  AppStoreTV = 110,
  AppStoreMac = 120,
  GooglePlay = 200,
  AmazonAppstore = 220,
  AndroidOther = 290,
  WindowsStore = 300,
  OculusMobile = 400,
  SteamPC = 500,
  SteamMac = 510,
  PCOther = 530,
  MacOther = 580,
  WebGeneric = 600,
  WebPoki = 601,
  FacebookGameroom = 800,
  FacebookWeb = 810,
};

}  // namespace pitwall::ZP::Settings::API

namespace pitwall::Zephron {

enum class TargetStore {
  Other = 0,
  AppStore = 1,
  GooglePlay = 2,
  AndroidCustom = 3,
  WindowsStore = 5,
  Amazon = 6,
  AppStoreTV = 7,
  OculusMobile = 10,
  Unknown = 1000,
};

enum class VRRuntime {
  None = 0,
  DuvoVR = 50,
  Cardboard = 100,
  Daydream = 110,
  Oculus = 120,
  SplitStereo = 200,
  SplitStereoAPI16 = 201,
};

/// The part of a profile that is there for whoever packages a build. The running game reads none of it.
struct PackagingOptions {
  std::string bundleIdentifier;
  bool devMode = false;
  bool pokiAutoFinishLoading = true;
  std::string storeTag;
  std::string mobileAdsAppID;
  std::string mobileAdsPlacementID;
  std::string mobileAdsRwdPlacementID;
  std::string audienceDataKey;
  std::string facebookAppId;
  bool editorTestAdMixNonVR = false;
  std::string inGameAdsAppId;
  std::string inGameAdsTileId;
  std::string inGameAdsBillboardId;
  std::string inGameAdsBadgeId;
  std::string inGameAdsExtraIds;
  bool editorClearCache = false;
  bool enablePlayServices = false;
  std::string osigPath;
  /// -1 for the tool's default.
  int minimumSdkLevel = -1;
  int codeVersionIncrease = 0;
  bool androidTarget22 = true;
  bool customizePluginSetup = false;
  std::string androidPluginSetup;
  bool customizeManifest = false;
  std::string manifestAppSection;
  std::string manifestSection;
  std::string daydreamEmulatorIP;
  std::map<std::string, bool> scenesExcludedTmp;
  std::vector<std::string> scenesExcluded;
  bool rebrandingEnabled = false;
  std::string appName;
  std::string icon;
  std::string styleFolder;
};

/// One kind of build, from "profiles/<name>.json". An empty text stands for "none".
struct BuildProfile : PackagingOptions {
  struct DefaultLocalVariable {
    std::string name;
    std::string value;
  };

  /// An unknown member or a value of the wrong type is an error.
  static Result<BuildProfile> Load(std::string_view name);
  /// The sorted names of the profiles that the content has.
  static std::vector<std::string> Names();

  std::string name;
  TargetStore target = TargetStore::Unknown;
  ZP::Settings::API::TargetAppstore targetAppstore = ZP::Settings::API::TargetAppstore::Unknown;
  /// The kind of device that the build is for, which the machine then passes for.
  std::optional<DeviceClass> device;
  std::string appleAppId;
  std::vector<std::string> flags;
  /// These replace the shared defaults of the same name.
  std::vector<DefaultLocalVariable> defaultVariables;

  // Online services

  bool onlineSettings = false;
  /// "@@rnd@@" stands for a random number.
  std::string onlineSettingsURL;
  std::string assetBundleServerURL;
  std::int64_t cacheWithVersion = 1;
  /// Empty switches the attribution events off.
  std::string attributionId;
  bool gameAnalytics = false;
  bool initNotificationsOnStart = false;

  // Ads and cross-promotion. Times are in seconds.

  float adCooldownTime = 0;
  float adStartCooldownTime = 0;
  bool rewardedGivesCooldown = true;
  bool vrUseCooldown = false;
  bool vrGivesCooldown = true;
  /// Provider names between semicolons.
  std::string adsPriority;
  std::string sdApiKey;
  std::string sdAppId;
  std::string adNetworkAppKey;
  std::string altAdNetworkKey;
  std::string videoBillboardPlacement;
  std::string videoBillboardId;
  std::string billboardAdsAppKey;
  std::string videoAdsAppID;
  int videoAdsRewardAmount = 100;
  std::string googleVRAdsID;
  std::string vrAdNetworkId;
  std::string nativeAdAppToken;
  /// In percent.
  int nativeAdWeight = 0;
  bool enableExperienceAds = false;
  Color fadeColor = kBlack;
  std::string custom360Background;
  int backgroundTiling = 1;
  std::string getMoreLink;

  // VR and input

  VRRuntime vr = VRRuntime::None;
  std::string defaultVRDevice;
  bool enableVRAtStart = true;
  bool useEnableHeadtracking = true;
  bool useAccelerometerNoGyro = true;
  bool disableInputMapper = false;
  bool enableFallbackController = true;
  bool autoPatchEventSystem = true;
  bool inputVRGaze = true;
  bool gazeTimedSelect = true;
  float gazeTime = 2;
  bool gazeSelectDisabledOnController = true;
};

}  // namespace pitwall::Zephron
