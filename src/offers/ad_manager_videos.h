#pragma once

#include "engine/scene/ref.h"
#include "offers/rewarded_videos.h"

namespace pitwall {

/// The rewarded videos of the framework's ad manager, for the offers. The game provides it at start-up; before the
/// framework is up, and in a program without ads, it has no video.
class AdManagerVideos : public RewardedVideos, public Referable {
 public:
  bool HasRewardedVideo() override;
  void CacheRewardedVideo() override;
  /// The ad manager's reward comes through `onReward`.
  void ShowRewardedVideo() override;
  bool IsAdActive() override;
};

}  // namespace pitwall
