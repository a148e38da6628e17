/*
 * Runs the targeted offer and the rewarded videos of the hub. Update starts a fetch when the offer
 * timer has run out or the player asks, and the fetch turns the offer reference into a root, from
 * which CheckAndPrepOffer takes one offer. That offer stays in the shared state, which outlives a
 * single hub, until OnOfferCompleted drops it and restarts the timer. UpdateOffers loads the
 * settings and must finish once before offers or videos count as available. A video leads from
 * ShowVideo to the claim panel, and ClickClaimReward pays it out.
 */
#include "offers/offer_manager.h"

#include <charconv>

#include "career/career.h"
#include "career/cloud/cloud_data_helper.h"
#include "engine/assets/localisation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/analytics/event_tracking.h"
#include "framework/boot/routine_host.h"
#include "framework/settings/zp_settings.h"
#include "offers/global_event_manager.h"
#include "offers/offer_generators.h"
#include "offers/rewarded_videos.h"
#include "uikit/amounts.h"
#include "uikit/audio/ui_audio_manager.h"
#include "uikit/career_hub.h"
#include "uikit/ui_util.h"

namespace pitwall {
namespace {

using PaymentMethod = OfferRootData::PaymentMethod;

EventTracking::Offer Tracked(const OfferManager::Offer& offer) {
  // Indexed by the value of PaymentMethod, so the names must stay in the order of that enum.
  constexpr std::string_view kMethods[] = {"Free", "Cash", "Tokens", "IAP"};
  return {.groupID = offer.groupID,
          .offerID = offer.offerID,
          .generator = offer.generator,
          .character = offer.character,
          .paymentMethod = kMethods[static_cast<int>(offer.paymentMethod)]};
}

std::int64_t ParseCap(std::string_view text) {
  std::int64_t cap = -1;
  text = Trim(text);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cap);
  // The whole text has to be a number: "5" gives 5, while "5x", an empty text or a number too
  // large gives -1, which HasVideoForTokens takes as no cap.
  return error == std::errc() && end == text.data() + text.size() ? cap : -1;
}

std::string Removed(std::string text, std::string_view part) {
  // Takes out each occurrence, not just a prefix. The part must not be empty, since an empty one
  // is found again for ever.
  for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
  return std::string(Trim(text));
}

}  // namespace

void OfferManager::Describe(TypeInfo& type) {
  type.Field("rootOffer", &OfferManager::rootOffer);
  type.Field("rootRwdVideo", &OfferManager::rootRwdVideo);
  type.Field("rootRwdClaim", &OfferManager::rootRwdClaim);
  type.Field("txtRwdAmount", &OfferManager::txtRwdAmount);
  type.Field("imgToken", &OfferManager::imgToken);
  type.Action("ShowTargetedOffer", &OfferManager::ShowTargetedOffer);
  type.Action("ShowVideoForTokens", &OfferManager::ShowVideoForTokens);
  type.Action("ShowVideoForCash", &OfferManager::ShowVideoForCash);
  type.Action("ClickClaimReward", &OfferManager::ClickClaimReward);
}

void OfferManager::Start() {
  if (rootOffer) rootOffer->SetActive(false);
  if (rootRwdVideo) rootRwdVideo->SetActive(false);
  _events = Find<GlobalEventManager>();
  CurrenciesData::InitializeIAPs();
}

// The targeted offer

bool OfferManager::HasTargetedOffer() const { return State().isReady && State().offer; }

// Points into the shared state, so the pointer must not be kept past OnOfferCompleted. Unlike
// HasTargetedOffer, it does not ask whether the settings are loaded.
const OfferManager::Offer* OfferManager::GetTargetedOffer() const { return State().offer ? &*State().offer : nullptr; }

void OfferManager::ShowTargetedOffer() {
  if (auto* hub = Find<CareerHub>(); hub && hub->IsPopupUIActive()) hub->ClosePopUpUI();
  // Only leaves a note; the next Update acts on it and skips the timer.
  _clickedShowOffer = true;
}

void OfferManager::Update() {
  Shared& state = State();
  // Cleared on reading, so a click made while a fetch is running or an offer is held is dropped
  // rather than acted on later.
  const bool clicked = std::exchange(_clickedShowOffer, false);
  if (!clicked && !ManagementData::Player().GetOfferTimer().IsCompleted()) return;
  // A fetch that failed, or that ended with a hub that the player left, holds the next one back for a while.
  if (state.fetchingOffer && !state.offer && Time::RealNow() >= state.fetchRetryAt) state.fetchingOffer = false;
  // fetchingOffer stays set while an offer is held, and OnOfferCompleted clears both together.
  if (state.fetchingOffer || state.offer || state.offerRef.empty()) return;
  state.fetchingOffer = true;
  // Set before the routine starts, so a retry time exists even if the routine never gets to an
  // answer.
  ResetFetchingTime(kFetchRetrySeconds);
  StartRoutine(FetchOffer());
}

void OfferManager::ResetFetchingTime(double seconds) { State().fetchRetryAt = Time::RealNow() + seconds; }

Routine OfferManager::FetchOffer() {
  co_await EndOfFrame();
  const double giveUpAt = Time::RealNow() + kStoreWaitSeconds;
  // The wait has a limit so that a silent store cannot block offers for good; CheckAndPrepOffer
  // then prefers one that needs no store.
  co_await Until([giveUpAt] { return CurrenciesData::IAPsReady() || Time::RealNow() >= giveUpAt; });
  // The answer may come after the hub has gone, so it touches only the shared state.
  FetchOffers(
      State().offerRef,
      [](const OfferRootData& root) {
        Shared& state = State();
        state.offer = CheckAndPrepOffer(root);
        if (state.offer) return;
        // A root without offers is an answer, not a failure, so the next try waits for the whole
        // timer. A failed fetch leaves the timer alone and is tried again after
        // kFetchRetrySeconds.
        ManagementData::Player().RestartOfferTimer(-1);
        state.fetchingOffer = false;
      },
      [](const std::string& error) {
        LogInfo("{}", error);
        ResetFetchingTime(kFetchRetrySeconds);
      });
}

// Calls one of the two callbacks. A "gen:" reference and an invalid one are answered before this
// returns, while a "global:" one is answered when the cloud replies. The reference is lowered
// first, so a global id reaches the cloud in lower case.
void OfferManager::FetchOffers(std::string_view offerReference, std::function<void(OfferRootData)> succeeded,
                               std::function<void(std::string)> failed) {
  if (offerReference.empty()) return failed("No offer reference set");
  const std::string reference = ToLower(offerReference);
  if (reference.starts_with("gen:")) return succeeded(GenerateOffers(Removed(reference, "gen:")));
  if (!reference.starts_with("global:")) return failed("Invalid offer reference");
  const std::string id = Removed(reference, "global:");
  CloudDataHelper::FetchGlobalJson(
      id,
      [id, succeeded, failed](const std::string& reply) {
        Result<OfferRootData> root = ReadGlobalOffer(reply);
        if (root) return succeeded(*std::move(root));
        LogInfo("The global offer {} cannot be read: {}", id, root.error().message);
        failed("Failed to extract json from global offer " + id);
      },
      [failed](const BackendFailure& failure) {
        failed(fmt::format("Failed to fetch global offer ({})", failure.reasonCode));
      });
}

Result<OfferRootData> OfferManager::ReadGlobalOffer(std::string_view reply) {
  const Json entity = CloudDataHelper::EntityIn(reply);
  // A reply without an entity is turned down here, before the import sees it.
  if (!entity.is_object()) return Fail("no entity in the answer");
  OfferRootData root;
  PITWALL_TRY(root.JsonImport(ToText(entity)));
  return root;
}

OfferRootData OfferManager::GenerateOffers(std::string_view generator) {
  return OfferGenerators{.history = OfferHistory::FromCareer(), .random = Random::Game()}.Generate(generator);
}

// Picks one offer at random and settles what the root left open: store id, display price and
// amounts. It works on a copy and draws once, so the amounts stay the same for as long as the
// offer is held.
std::optional<OfferManager::Offer> OfferManager::CheckAndPrepOffer(const OfferRootData& ord) {
  if (ord.offers.empty()) return std::nullopt;
  Random& random = Random::Game();
  const Offer* pick = &ord.offers[random.Range(0, static_cast<int>(ord.offers.size()))];
  // Without the store a real-money offer has no price to show, so the first offer of another kind
  // replaces it. If there is none, the original pick stays.
  if (!CurrenciesData::IAPsReady() && pick->paymentMethod == PaymentMethod::IAP) {
    for (const Offer& other : ord.offers) {
      if (other.paymentMethod != PaymentMethod::IAP) {
        pick = &other;
        break;
      }
    }
  }
  Offer offer = *pick;
  offer.generator = ord.generator;
  offer.groupID = ord.offersID;
  if (offer.paymentMethod == PaymentMethod::IAP) {
    offer.iapPrice = ToLower(Trim(offer.iapPrice));
    // " ID20 " has become "id20" by now and ends as "offer_id20". An id that starts otherwise is
    // kept.
    if (offer.iapPrice.starts_with("id")) offer.iapPrice = "offer_" + offer.iapPrice;
  }
  // Must follow the step above, because the price is looked up by the finished store id.
  SetDisplayPrice(offer);
  for (OfferRootData::OfferContent& content : offer.offerContent) {
    // Equal bounds mean a fixed amount, such as 50000 to 50000, and need no draw. Upgrades have 0
    // here and get their amounts from the skills below.
    content.amount = content.amountLow >= content.amountHigh ? content.amountLow
                                                             : random.Range(content.amountLow, content.amountHigh);
    for (OfferRootData::OfferContentSkill& skill : content.skills) {
      skill.amount =
          skill.amountLow >= skill.amountHigh ? skill.amountLow : random.Range(skill.amountLow, skill.amountHigh);
    }
  }
  return offer;
}

void OfferManager::SetDisplayPrice(Offer& offer) {
  switch (offer.paymentMethod) {
    case PaymentMethod::Free:
      offer.displayPrice = Translate("FREE");
      break;
    case PaymentMethod::Cash:
      offer.displayPrice = FormatCash(offer.paymentPrice);
      break;
    case PaymentMethod::Tokens:
      offer.displayPrice = std::to_string(offer.paymentPrice);
      break;
    case PaymentMethod::IAP:
      // If the store pack is not found, the display price keeps the value it came with.
      if (const PurchaseInfo* pack = ManagementData::Currencies().FindOffer(offer.iapPrice)) {
        offer.displayPrice = pack->GetDisplayPrice();
      }
      break;
  }
}

void OfferManager::OnOfferViewed(const Offer& offer) {
  ManagementData::Player().offersViewed += 1;
  EventTracking::NotifyOfferView(Tracked(offer));
}

// Serves for an accepted offer and a declined one alike; both restart the timer and make room for
// the next. The counts raised here are what OfferHistory::FromCareer reads, so they steer which
// deal is generated next.
void OfferManager::OnOfferCompleted(const Offer& offer, bool converted) {
  PlayerData& player = ManagementData::Player();
  if (converted) {
    player.offersConverted += 1;
    if (offer.paymentMethod == PaymentMethod::IAP) player.offersConvertedPaid += 1;
  }
  player.RestartOfferTimer(-1);
  // Reported before the offer is let go: `offer` may be the one held.
  EventTracking::NotifyOfferCompleted(Tracked(offer), converted);
  State().fetchingOffer = false;
  State().offer.reset();
}

// Settings and readiness

void OfferManager::SetDefaults() {
  Shared& state = State();
  // The flag is shared, so a later hub keeps the values read first.
  if (state.defaultsSet) return;
  const auto setting = [](std::string_view name, std::string_view fallback) {
    std::string value = zpSettings::GetVariable(name, fallback);
    // A variable that is set but empty counts as missing.
    return value.empty() ? std::string(fallback) : value;
  };
  state.rewardedAds = Contains(ToLower(setting("rewarded_ads", "false")), "true");
  state.rewardCapSettings = ParseCap(setting("rewarded_cap", "-1"));
  state.offerRef = setting("targeted_offer", "gen:smart");
  state.defaultsSet = true;
}

void OfferManager::UpdateOffers() { StaticStartRoutine(UpdateOffersRoutine()); }

void OfferManager::StaticStartRoutine(Routine routine) {
  // Runs on the framework's object rather than on this component, so the routine does not depend
  // on the hub staying open.
  ZP::Internal::InternalUtil::GetRuntimeBehaviour().StartRoutine(std::move(routine));
}

Routine OfferManager::UpdateOffersRoutine() {
  // A call made while an earlier one waits for the end of the frame ends here, so the setup does
  // not run twice at once.
  if (std::exchange(State().offerUpdating, true)) co_return;
  SetDefaults();
  CurrenciesData::InitializeIAPs();
  if (State().rewardedAds) {
    co_await EndOfFrame();
    Slot<RewardedVideos>().CacheRewardedVideo();
  }
  State().offerUpdating = false;
  // Set last, because HasTargetedOffer and HasVideoForTokens take it to mean that the settings are
  // in place.
  State().isReady = true;
}

// Rewarded videos

bool OfferManager::HasVideoForTokens() const {
  const Shared& state = State();
  // With a cap of 3, the counts 0, 1 and 2 pass and 3 does not. ShowVideo applies this test to
  // cash videos too, so both kinds share one cap.
  return state.isReady && (state.rewardCapSettings == -1 || state.rewardCount < state.rewardCapSettings) &&
         TargetWithRewarded() && Slot<RewardedVideos>().HasRewardedVideo();
}

void OfferManager::ResetCaps() {
  State().rewardCount = 0;
  UpdateOffers();
}

void OfferManager::ShowVideo(bool tokens) {
  if (!HasVideoForTokens()) return;
  if (rootRwdVideo) rootRwdVideo->SetActive(true);
  if (rootRwdClaim) rootRwdClaim->SetActive(false);
  ShowRewardedAd(Bind([this, tokens](int reward) {
                   _claimIsHard = tokens;
                   _claimAmount = tokens ? reward : reward * kCashPerVideoReward;
                   if (txtRwdAmount)
                     txtRwdAmount->SetText(tokens ? std::to_string(_claimAmount) : FormatCash(_claimAmount));
                   // Counted at the reward, so a video that brings none does not use up the cap.
                   State().rewardCount += 1;
                   SetupClaimUI();
                   if (rootRwdClaim) rootRwdClaim->SetActive(true);
                 }),
                 Bind([this] {
                   if (rootRwdVideo) rootRwdVideo->SetActive(false);
                   UpdateOffers();
                 }));
}

void OfferManager::ShowRewardedAd(std::function<void(int)> onReward, std::function<void()> close) {
  // The video may have gone since the caller asked; closing at once takes the video panel down
  // again.
  if (!Slot<RewardedVideos>().HasRewardedVideo()) return close();
  StartRoutine(ShowWaitRwdAd(std::move(onReward), std::move(close)));
}

Routine OfferManager::ShowWaitRwdAd(std::function<void(int)> onReward, std::function<void()> close) {
  RewardedVideos& videos = Slot<RewardedVideos>();
  rewardIssued = false;
  // Connected before the video is shown, so that no reward can slip by. The handler only notes it,
  // and the payout waits until the ad has closed.
  videos.onReward.Connect(*this, [this](int) { rewardIssued = true; });
  videos.ShowRewardedVideo();
  // Gives the ad time to come up. Asked too early, IsAdActive could still be false and the wait
  // below would end at once.
  co_await RealSeconds(1);
  co_await Until([] { return !Slot<RewardedVideos>().IsAdActive(); });
  Slot<RewardedVideos>().onReward.Disconnect(*this);
  // Closing hides the video panel and comes first; a reward then opens the claim panel.
  close();
  // Whatever the network says the reward is.
  if (rewardIssued) onReward(kVideoReward);
}

void OfferManager::SetupClaimUI() {
  if (imgToken) imgToken->GetObject().SetActive(_claimIsHard);
  if (txtRwdAmount) txtRwdAmount->SetColor(_claimIsHard ? UIUtil::orange : UIUtil::green);
}

void OfferManager::ClickClaimReward() {
  if (rootRwdVideo) rootRwdVideo->SetActive(false);
  if (rootRwdClaim) rootRwdClaim->SetActive(false);
  // Once: the panel that offered it is gone.
  const int amount = std::exchange(_claimAmount, 0);
  // A second click finds 0 and stops here, before anything is counted or paid.
  if (amount <= 0) return;
  ManagementData::Player().completedAdRewards += 1;
  if (_claimIsHard) {
    EventTracking::NotifyAdRewardTokens(amount);
    ManagementData::Currencies().HardCurrency.IncreaseUnitAmount(static_cast<float>(amount));
    UIAudioManager::Play(&UIAudioManager::OnReceiveTokens);
  } else {
    EventTracking::NotifyAdRewardCash(amount);
    ManagementData::Currencies().SoftCurrency.IncreaseUnitAmount(static_cast<float>(amount));
    UIAudioManager::Play(&UIAudioManager::OnReceiveCash);
  }
  // Saved at the claim: the panel or shop that offered it may stay open until the game is killed.
  ManagementData::CacheAllAtOnce();
  if (auto* hub = Find<CareerHub>()) hub->MarkForCache();
}

}  // namespace pitwall
