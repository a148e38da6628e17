#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/signal.h"

namespace pitwall {

class HouseAdCard;

/// Stands in for an ad network's client: `Slot<HouseAdNetwork>()`. It fills from a few cards of its own for invented
/// products, contacts nobody, and reports as a network would, through the events below, on the main thread.
class HouseAdNetwork {
 public:
  /// What a rewarded video pays, as the network reports it.
  struct Placement {
    std::string name;
    int rewardAmount = 0;
  };

  struct InterstitialEvents {
    Signal<> ready;
    Signal<const std::string&> loadFailed;
    Signal<> showSucceeded;
    Signal<const std::string&> showFailed;
    Signal<> clicked;
    Signal<> opened;
    Signal<> closed;
  };

  struct RewardedEvents {
    Signal<> opened;
    Signal<> closed;
    Signal<bool> availabilityChanged;
    Signal<> started;
    Signal<> ended;
    Signal<const Placement&> rewarded;
    Signal<const std::string&> showFailed;
  };

  static constexpr float kRewardedSeconds = 5;
  static constexpr int kRewardAmount = 10;

  InterstitialEvents interstitial;
  RewardedEvents rewardedVideo;

  /// How long a rewarded video waits before the network tries again to fill it.
  static constexpr float kRetrySeconds = 1;

  /// How long a load takes, in real seconds, and whether loads succeed: for trying out a poor connection. The cards
  /// are all at hand, so by default a load is done before the call returns.
  float fillSeconds = 0;
  bool fills = true;

  void SetConsent(bool consent) { _consent = consent; }
  void SetUserId(std::string id) { _userId = std::move(id); }
  /// Only the first call counts. A rewarded video starts to load at once.
  void Init(std::string_view appKey);

  bool IsInterstitialReady() const { return _interstitialReady; }
  void LoadInterstitial();
  void ShowInterstitial();

  bool IsRewardedVideoAvailable() const { return _rewardedAvailable; }
  void ShowRewardedVideo();

  bool IsInitialized() const { return _initialised; }
  bool Consent() const { return _consent; }
  const std::string& UserId() const { return _userId; }
  /// The card on screen, or null.
  HouseAdCard* Showing() const { return _card.Get(); }

  /// Delivers what has fallen due. Once a frame, from the card driver.
  void Tick();

 private:
  friend class HouseAdCard;

  void OnCardFinished(bool rewarded);
  void OnCardClosed();
  void EnsureDriver();
  /// Sets when a load falls due, and delivers it at once when it takes no time.
  void Schedule(double& due);

  bool _initialised = false;
  bool _consent = true;
  std::string _userId;
  bool _interstitialReady = false;
  double _interstitialDue = -1;
  bool _rewardedAvailable = false;
  double _rewardedDue = -1;
  Ref<HouseAdCard> _card;
};

}  // namespace pitwall
