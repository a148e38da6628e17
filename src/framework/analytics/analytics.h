#pragma once

#include <string_view>

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace pitwall::Zephron {

enum class AdImpressionType { Interstitial, RewardedVideo, VRAd, Experience, InScene, NativeTile, CornerAd, Billboard };

/// The framework's own events, whose names begin with "zp.". The game's go through `EventTracking`.
class Analytics : public Component {
 public:
  enum class ProgressionStatus { Start = 1, Complete, Fail };

  /// These two add the scene's name and number. An empty name sends nothing.
  void TrackEvent(std::string_view eventName);
  void TrackEvent(std::string_view eventName, float val);
  /// Sends the object as it is.
  void TrackEvent(std::string_view eventName, const Json& dicData);

  /// `ap` is the provider's name. An unknown type counts as an interstitial.
  void TrackAdImpression(std::string_view ap, AdImpressionType type, bool isPaid, std::string_view customer = {});
  void TrackAdReward(int amount) { TrackEvent("zp.ad-reward", static_cast<float>(amount)); }

  void TrackGameProgress(ProgressionStatus pg, std::string_view campaign, std::string_view level, int score);
  void TrackGameProgress(ProgressionStatus pg, std::string_view campaign, std::string_view level,
                         std::string_view checkpoint, int score);

  void TrackRating(int rating, std::string_view topic);
  int GetRatingCount() const;
  float GetAverageRating() const;
  /// -1 before the first.
  int GetLastRating() const;

  /// The analytics service keeps no user properties.
  void TrackUserProperty(std::string_view /*propertyName*/, std::string_view /*propertyValue*/) {}
};

}  // namespace pitwall::Zephron
