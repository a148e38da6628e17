#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/slots.h"
#include "engine/scene/component.h"
#include "offers/offer_root_data.h"

namespace pitwall {

class GlobalEventManager;
class Image;
class Text;

/// The hub's targeted offer and rewarded videos: decides when an offer is due, fetches or generates it, holds it for
/// the offer screen, keeps count of views and conversions, and runs the rewarded videos with their claim panel under a
/// cap that starts again with each daily bonus. What it holds lives for the run of the app; nothing of it is saved.
class OfferManager : public Component {
 public:
  using Offer = OfferRootData::Offer;

  /// The reward of a video, whatever the network says; a cash video pays this many thousands.
  static constexpr int kVideoReward = 10;
  static constexpr int kCashPerVideoReward = 1000;
  /// How long a failed fetch blocks the next, in real seconds.
  static constexpr double kFetchRetrySeconds = 3600;
  /// How long a fetch waits for the store, in real seconds.
  static constexpr float kStoreWaitSeconds = 5;

  /// The run's state, kept in a slot so that it outlives the hub scene.
  struct Shared {
    bool defaultsSet = false;
    bool isReady = false;
    std::string offerRef;
    bool fetchingOffer = false;
    /// A failed fetch lets the next one start from then on (real time).
    double fetchRetryAt = 0;
    bool rewardedAds = false;
    std::int64_t rewardCapSettings = -1;
    std::int64_t rewardCount = 0;
    std::optional<Offer> offer;
    bool offerUpdating = false;
  };

  static void Describe(TypeInfo& type);

  Ref<Object> rootOffer;
  Ref<Object> rootRwdVideo;
  Ref<Object> rootRwdClaim;
  Ref<Text> txtRwdAmount;
  Ref<Image> imgToken;

  // The hub and its screens

  bool HasTargetedOffer() const;
  /// Null when none is held.
  const Offer* GetTargetedOffer() const;
  /// The show-offer button: fetches one at the next frame unless one is held or on its way.
  void ShowTargetedOffer();

  bool HasVideoForTokens() const;
  bool HasVideoForCash() const { return HasVideoForTokens(); }
  void ShowVideoForTokens() { ShowVideo(true); }
  void ShowVideoForCash() { ShowVideo(false); }
  void ClickClaimReward();
  /// The video cap starts again. When the daily bonus opens.
  void ResetCaps();

  // Surveys: the game has no survey provider, so none is ever offered.

  static bool HasSurvey() { return false; }
  /// With no survey to take, `onReward` is never earned.
  void ShowSurvey(const std::function<void()>& /*onReward*/) {}
  /// A survey provider's word that a survey is waiting: none sends it.
  void OnNotification() {}

  // Hooks

  static Shared& State() { return Slot<Shared>(); }
  static void UpdateOffers();
  /// On the routine host, which outlives the hub scene.
  static void StaticStartRoutine(Routine routine);
  /// Whether rewarded videos are on at all.
  static bool TargetWithRewarded() { return State().rewardedAds; }
  static void OnMainStart() { UpdateOffers(); }
  static void OnRaceComplete() { UpdateOffers(); }
  static void OnRaceStart() {}
  static void OnOfferViewed(const Offer& offer);
  static void OnOfferCompleted(const Offer& offer, bool converted);
  /// Reads the settings, once a run.
  static void SetDefaults();

  /// Resolves "gen:NAME" or "global:ID", and answers exactly once.
  static void FetchOffers(std::string_view offerReference, std::function<void(OfferRootData)> succeeded,
                          std::function<void(std::string)> failed);
  /// One offer of the root, chosen and rolled, or none when the root has none.
  static std::optional<Offer> CheckAndPrepOffer(const OfferRootData& ord);
  static void SetDisplayPrice(Offer& offer);
  static OfferRootData GenerateOffers(std::string_view generator);
  /// Reads the answer to a global entity's fetch.
  static Result<OfferRootData> ReadGlobalOffer(std::string_view reply);

 private:
  void Start() override;
  void Update() override;
  void ShowVideo(bool tokens);
  /// Plays the loaded rewarded video; `close` when it has gone, then `onReward` with the reward if the network paid.
  void ShowRewardedAd(std::function<void(int)> onReward, std::function<void()> close);
  void SetupClaimUI();
  /// A fetch that fails, or whose hub is left before it answers, holds the next one back for this long. A deadline
  /// rather than a wait of the hub's own, so that leaving the hub cannot hold it back for the rest of the run.
  static void ResetFetchingTime(double seconds);

  Routine FetchOffer();
  Routine ShowWaitRwdAd(std::function<void(int)> onReward, std::function<void()> close);
  static Routine UpdateOffersRoutine();

  Ref<GlobalEventManager> _events;
  bool _clickedShowOffer = false;
  bool rewardIssued = false;
  int _claimAmount = 0;
  bool _claimIsHard = true;
};

}  // namespace pitwall
