#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace pitwall::Zephron {

class Settings;

/// Optional features of a provider.
enum class ADSUPPORTEX { VRMonoscopic = 100 };

/// Adapts one ad network to the ad manager. Each provider lives on its own child object of "[ads]".
class AdProviderBase : public Component {
 public:
  using DoneCallback = std::function<void(bool succeeded)>;

  /// Must call `doneCallback` exactly once.
  virtual void Init(Settings& /*sett*/, bool /*rewardedGroup*/, DoneCallback /*doneCallback*/) {}
  virtual void CacheAd() {}
  virtual void ShowAd() {}
  virtual bool SupportsEx(ADSUPPORTEX /*supp*/) { return false; }
  virtual bool IsLoadingAd() const { return loadingAd; }
  virtual bool HasAd() const { return hasAd; }
  virtual bool UseForStartAd() const { return true; }
  virtual bool IsAvailable() const { return true; }
  virtual std::string GetName() const { return {}; }

  /// Passes the network's reward on to the ad manager.
  static void Reward(int amount);

 protected:
  /// Silences the game while an ad plays.
  void PauseSound();
  /// The volume returns in the next frame, once the game runs again.
  void ResumeSound() { restoreSound = true; }

  bool hasAd = false;
  bool loadingAd = false;

 private:
  void Update() override;

  float _volume = 1;
  bool restoreSound = false;
};

}  // namespace pitwall::Zephron
