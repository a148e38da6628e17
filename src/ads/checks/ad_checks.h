#pragma once

// The checks that read the ad manager. Each answers false in a program without one.

#include "framework/checks/check_base.h"

namespace pitwall::Zephron {

/// An interstitial is loaded.
class AdCachedCheck : public CheckBase {
  void CheckCondition() override;
};

/// A rewarded video is loaded.
class RewardedVideoCachedCheck : public CheckBase {
  void CheckCondition() override;
};

/// A full-screen ad is on screen now.
class IsAdActiveCheck : public CheckBase {
  void CheckCondition() override;
};

/// The build has a more-games link.
class GetMoreGamesCheck : public CheckBase {
  void CheckCondition() override;
};

}  // namespace pitwall::Zephron
