/*
 * Plays the part of an ad network with two due times, one for each kind of ad, which are negative
 * while nothing is loading. Schedule sets a due time and Tick turns it into events; Tick runs from
 * HouseAdDriver each frame, or straight from Schedule when loads take no time. Showing an ad uses
 * up the loaded one and puts a HouseAdCard in _card, which both kinds share, so a second ad is
 * refused until the card reports its closing. Rewarded videos then load again by themselves, while
 * interstitials wait for LoadInterstitial.
 */
#include "services/ads/house_ad_network.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_loader.h"
#include "services/ads/house_ad_card.h"

namespace pitwall {
namespace {

/// The invented products that the cards advertise.
constexpr std::array kProducts = {"kerbside", "slipstream", "gridwise"};
constexpr std::string_view kRewardedPlacement = "DefaultRewardedVideo";

/// Gives the network its frames. It lives on an object of its own, which outlasts every scene.
class HouseAdDriver : public Component {
  void Update() override { Slot<HouseAdNetwork>().Tick(); }
};

// Answers true once per scheduled load. The due time is reset before the caller emits anything, so
// a load that a listener schedules meanwhile is not wiped out.
bool IsDue(double& due) {
  if (due < 0 || Time::RealNow() < due) return false;
  due = -1;
  return true;
}

}  // namespace

void HouseAdNetwork::Init(std::string_view appKey) {
  // An empty key leaves the network uninitialised, so a later call with a key still counts.
  if (_initialised || appKey.empty()) return;
  _initialised = true;
  EnsureDriver();
  Schedule(_rewardedDue);
  LogInfo("house ads: started for {}", _userId.empty() ? "an unknown user" : _userId);
}

// Creates a new driver on each call; the check of _initialised in Init is what keeps it to one.
void HouseAdNetwork::EnsureDriver() {
  Object& holder = Object::Create("[house ads]");
  holder.KeepAcrossScenes();
  holder.Add<HouseAdDriver>();
}

void HouseAdNetwork::LoadInterstitial() {
  // While an interstitial is ready or loading, a further call does nothing and emits no event.
  if (_interstitialReady || _interstitialDue >= 0) return;
  Schedule(_interstitialDue);
}

void HouseAdNetwork::Schedule(double& due) {
  due = Time::RealNow() + fillSeconds;
  // With fillSeconds at 0 the events fire inside the call that asked for the load, so listeners
  // have to be connected before it.
  if (fillSeconds <= 0) Tick();
}

void HouseAdNetwork::Tick() {
  if (IsDue(_interstitialDue)) {
    // Initialisation is checked on delivery: a load that falls due before Init ends in loadFailed,
    // even with fills set.
    _interstitialReady = _initialised && fills;
    _interstitialReady ? interstitial.ready.Emit() : interstitial.loadFailed.Emit("no fill");
  }
  // A rewarded video that gets no fill emits nothing. It is due again after the longer of
  // fillSeconds and kRetrySeconds, so by default after one second and not on every frame.
  if (IsDue(_rewardedDue)) {
    _rewardedAvailable = fills;
    if (_rewardedAvailable) rewardedVideo.availabilityChanged.Emit(true);
    // Without a fill the network tries again, as a real one would.
    if (!_rewardedAvailable) _rewardedDue = Time::RealNow() + std::max(fillSeconds, kRetrySeconds);
  }
}

void HouseAdNetwork::ShowInterstitial() {
  if (!_interstitialReady || _card) return interstitial.showFailed.Emit("no interstitial ready");
  const Result<Object*> made = Instantiate("ads/house-card");
  if (!made) return interstitial.showFailed.Emit(made.error().message);
  // Cleared only once the card exists, so a failed Instantiate leaves the interstitial ready for
  // another try.
  _interstitialReady = false;
  (*made)->KeepAcrossScenes();
  _card = (*made)->GetInChildren<HouseAdCard>();
  _card->Show(kProducts[Random::Looks().Range(0, static_cast<int>(kProducts.size()))], false);
  // Emitted after _card is set, so a listener that calls Showing gets the new card.
  interstitial.opened.Emit();
  interstitial.showSucceeded.Emit();
}

void HouseAdNetwork::ShowRewardedVideo() {
  if (!_rewardedAvailable || _card) return rewardedVideo.showFailed.Emit("no rewarded video available");
  const Result<Object*> made = Instantiate("ads/house-card");
  if (!made) return rewardedVideo.showFailed.Emit(made.error().message);
  _rewardedAvailable = false;
  rewardedVideo.availabilityChanged.Emit(false);
  (*made)->KeepAcrossScenes();
  _card = (*made)->GetInChildren<HouseAdCard>();
  _card->Show(kProducts[Random::Looks().Range(0, static_cast<int>(kProducts.size()))], true);
  rewardedVideo.opened.Emit();
  rewardedVideo.started.Emit();
}

// Called while the card is still open, so ended and rewarded come before closed. A video skipped
// early gets closed alone.
void HouseAdNetwork::OnCardFinished(bool rewarded) {
  if (!rewarded) return;
  rewardedVideo.ended.Emit();
  rewardedVideo.rewarded.Emit({std::string(kRewardedPlacement), kRewardAmount});
}

void HouseAdNetwork::OnCardClosed() {
  const bool rewarded = _card && _card->IsRewarded();
  // Cleared before closed is emitted, so a listener may show another loaded ad right away.
  _card = nullptr;
  if (!rewarded) return interstitial.closed.Emit();
  rewardedVideo.closed.Emit();
  // With fillSeconds at 0 and a fill, availabilityChanged(true) follows closed within this same
  // call.
  Schedule(_rewardedDue);
}

}  // namespace pitwall
