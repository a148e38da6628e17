#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/signal.h"

namespace pitwall {

/// The rewarded videos of the framework's ad manager, as the offers see them: `Slot<RewardedVideos>()`. Without an ad
/// manager there is never a video. Tests put a subclass of their own into the slot.
class RewardedVideos : public Referable {
 public:
  virtual bool HasRewardedVideo();
  /// Loads the next video in the background.
  virtual void CacheRewardedVideo();
  virtual void ShowRewardedVideo();
  /// A video is on screen.
  virtual bool IsAdActive();

  /// The network granted the reward of the video on screen, with its own amount.
  Signal<int> onReward;
};

}  // namespace pitwall
