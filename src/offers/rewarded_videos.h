#pragma once

#include "engine/scene/signal.h"

namespace pitwall {

/// The rewarded videos of the ad manager, as the offers see them: `Slot<RewardedVideos>()`. The game provides
/// `AdManagerVideos`, which passes these on to it; this one never has a video.
class RewardedVideos {
 public:
  virtual ~RewardedVideos() = default;

  virtual bool HasRewardedVideo() { return false; }
  /// Loads the next video in the background.
  virtual void CacheRewardedVideo() {}
  virtual void ShowRewardedVideo() {}
  /// A video is on screen.
  virtual bool IsAdActive() { return false; }

  /// The network granted the reward of the video on screen, with its own amount.
  Signal<int> onReward;
};

}  // namespace pitwall
