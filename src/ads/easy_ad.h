#pragma once

#include "engine/scene/component.h"

namespace pitwall::Zephron {

/// Ads for screens built without code: one action when the scene starts, and actions for interface events. Each does
/// nothing until the framework is up.
class EasyAd : public Component {
 public:
  enum class AdAction { None, CacheAd, CacheRewardedVideo, ShowAd, ShowRewardedVideoAd, ShowMoreGames };

  static void Describe(TypeInfo& type);

  AdAction actionAtStart = AdAction::None;

  void CacheAd();
  void CacheRewardedVideo();
  /// Within the cooldown.
  void ShowAd();
  void ShowRewardedVideo();
  void ShowGetMoreGames();
  void CacheVRAd();
  /// In VR, or else monoscopic where a provider can.
  void ShowVRAd();

 private:
  void Start() override;
};

/// A placeholder for native ads, with no behaviour.
class EasyNativeAd : public Component {};

}  // namespace pitwall::Zephron
