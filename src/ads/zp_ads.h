#pragma once

#include <string>

namespace pitwall::ZP::Ads::API {

enum class AdState { Unavailable = 0, NoAd = 10, Loading = 20, AdReady = 30 };
/// The display that a scene ad is prepared for: the one in use now, flat or VR.
enum class AdDisplayMode { Current = 0, Normal = 1, VR = 2 };
enum class LayoutAdType { CornerAd = 100 };

/// How scene controllers reach the ads. Each call goes to the ad manager, and does nothing in a program without one.
///
///     zpAds::PreloadSceneAd(AdDisplayMode::Current);       // when a screen opens
///     zpAds::ShowSceneAd("race", true);                    // in place of loading "race"
class zpAds {
 public:
  static void PreloadInterstitial();
  static void ShowInterstitial(bool useCooldown);
  /// Loading while any provider loads, else AdReady when one has an ad, else NoAd.
  static AdState GetInterstitialState();
  /// In seconds.
  static float GetInterstitialCooldown();

  /// Caches an interstitial for the next scene ad.
  static void PreloadSceneAd(AdDisplayMode adDisplay);
  /// Loads `nextScene` through the scene "experience-ad" when scene ads are on and the cooldown allows, else at once.
  static void ShowSceneAd(const std::string& nextScene, bool useCooldown);

  /// No layout ad ever becomes ready on this platform: a preload leaves the state at Loading.
  static void PreloadLayoutAd(LayoutAdType type);
  static AdState GetLayoutAdState(LayoutAdType type);
  static void ShowLayoutAd(LayoutAdType /*type*/) {}
  static void CloseLayoutAd(LayoutAdType /*type*/) {}
};

}  // namespace pitwall::ZP::Ads::API
