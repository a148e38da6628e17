/*
 * Runs the reward picker from opening to closing. OnEnable sets up the daily or the race view from
 * the shared state and deals a reward to each card; Update then keeps the Done and video buttons
 * in step with the free picks and the cards being opened. OnRewardClaiming and OnRewardClaimed
 * must come in pairs around a card's opening, since their count holds Done back. The shared state
 * has to be set before the picker is enabled.
 */
#include "offers/ui_daily_reward.h"

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/analytics/event_tracking.h"
#include "offers/offer_manager.h"
#include "offers/ui_loot_box.h"
#include "uikit/audio/ui_audio_manager.h"
#include "uikit/career_hub.h"

namespace pitwall {

void UIDailyReward::Describe(TypeInfo& type) {
  type.Field("txtTopTitle", &UIDailyReward::txtTopTitle);
  type.Field("txtPickTitle", &UIDailyReward::txtPickTitle);
  type.Field("txtBottomDescription", &UIDailyReward::txtBottomDescription);
  type.Field("txtTimer", &UIDailyReward::txtTimer);
  type.Field("buttonDone", &UIDailyReward::buttonDone);
  type.Field("buttonFreeTokens", &UIDailyReward::buttonFreeTokens);
  type.Field("rootDailyTokens", &UIDailyReward::rootDailyTokens);
  type.Field("rootRewardCards", &UIDailyReward::rootRewardCards);
  type.Field("lootboxes", &UIDailyReward::lootboxes);
  type.Action("ClickClaimDaily", &UIDailyReward::ClickClaimDaily);
  type.Action("ClickVideoForTokens", &UIDailyReward::ClickVideoForTokens);
  type.Action("ClickSurveyForTokens", &UIDailyReward::ClickSurveyForTokens);
  type.Action("ClickDone", &UIDailyReward::ClickDone);
  type.Action("OnConfirm", &UIDailyReward::OnConfirm);
  type.Action("OnCancel", &UIDailyReward::OnCancel);
}

void UIDailyReward::OnEnable() {
  _offerManager = Find<OfferManager>();
  const bool daily = State().dailyMode;
  EventTracking::NotifyLootRewards(daily);
  trackedShowVidButton = false;
  openingReward = 0;
  UIAudioManager::Play(&UIAudioManager::OnWhoosh);
  rootRewardCards->SetActive(!daily);
  rootDailyTokens->SetActive(daily);
  txtTimer->GetObject().SetActive(daily);
  txtPickTitle->SetText(Translate(daily ? "Pick your extra reward" : "Pick your reward"));
  txtTopTitle->SetText(Translate(daily ? "DAILY BONUS" : "RACE REWARD"));
  txtBottomDescription->SetText(
      Translate(daily ? "Your next daily bonus is available in" : "Finish races - earn extra rewards"));
  // Opening the daily bonus is what restarts its timer and the video cap, not claiming the tokens.
  if (daily) {
    ManagementData::Player().RestartDailyTimer();
    if (_offerManager) _offerManager->ResetCaps();
  }
  // Done stays off until Update has looked at the picks.
  buttonDone->interactable = false;
  RandomizeRewards();
}

void UIDailyReward::OnDisable() {
  // A card that was paid for pays out, even when the picker closes while it turns.
  for (UILootBox* box : lootboxes) {
    if (box) box->IssueReward();
  }
  openingReward = 0;
}

void UIDailyReward::Update() {
  const Shared& state = State();
  // Both must be settled: with the last pick spent but its card still turning, freePicks is 0 and
  // openingReward 1, so Done stays off.
  buttonDone->interactable = state.freePicks <= 0 && openingReward == 0;
  const bool video = state.freePicks == 0 && _offerManager && _offerManager->HasVideoForTokens();
  buttonFreeTokens->SetActive(video);
  // The exchange runs only while the button is on show, so the event goes out once per opening, at
  // the first frame with a video.
  if (video && !std::exchange(trackedShowVidButton, true)) EventTracking::NotifyShowAdRewardButton("rewards");
  if (state.dailyMode) txtTimer->SetText(ManagementData::Player().GetDailyRewardTimer().GetRemainingTimeFormatted());
}

// Both numbers are drawn before the test, so the generator advances equally whether or not a card
// wins. With a = 5 and b = 2, card 2 is of high value; with a = 6 the answer is -1.
int UIDailyReward::DrawHighValueCard(Random& random) {
  const int a = random.Range(0, 100);
  const int b = random.Range(0, kCardCount);
  return a < kHighValueChance ? b : -1;
}

void UIDailyReward::RandomizeRewards() {
  const int highValue = DrawHighValueCard(Random::Game());
  // Empty slots are counted too, so the index means the position in `lootboxes`; -1 matches no
  // card.
  for (int i = 0; UILootBox * box : lootboxes) RandomizeReward(box, i++ == highValue);
}

void UIDailyReward::RandomizeReward(UILootBox* loot, bool highValue) {
  // Drawn before the null check, so an empty slot uses up its random numbers and the cards after
  // it get the same rewards as if it were filled.
  const UILootBox::Draw draw = UILootBox::DrawReward(Random::Game(), highValue);
  if (!loot) return;
  // A car part comes first, and part 0 is valid, hence >= 0; tokens come next, and cash is what
  // remains.
  if (draw.carPart >= 0) {
    loot->SetRewardBlueprint(draw.carPart, draw.carPartValue);
  } else if (draw.tokens > 0) {
    loot->SetRewardTokens(draw.tokens);
  } else {
    loot->SetRewardCash(draw.cash);
  }
}

// Pays the fixed tokens and then swaps the token view for the cards. The free pick is left
// untouched, so a card can still be chosen.
void UIDailyReward::ClickClaimDaily() {
  EventTracking::NotifyRewardTokens(kDailyTokens);
  ManagementData::Currencies().HardCurrency.IncreaseUnitAmount(kDailyTokens);
  rootRewardCards->SetActive(true);
  rootDailyTokens->SetActive(false);
  UIAudioManager::Play(&UIAudioManager::OnReceiveTokens);
  if (auto* hub = Find<CareerHub>()) hub->MarkForCache();
}

void UIDailyReward::ClickVideoForTokens() {
  if (_offerManager) _offerManager->ShowVideoForTokens();
}

void UIDailyReward::ClickSurveyForTokens() {
  constexpr int kSurveyTokens = 50;
  if (!_offerManager) return;
  _offerManager->ShowSurvey(Bind([] {
    EventTracking::NotifyRewardTokens(kSurveyTokens);
    ManagementData::Currencies().HardCurrency.IncreaseUnitAmount(kSurveyTokens);
    UIAudioManager::Play(&UIAudioManager::OnReceiveTokens);
  }));
}

void UIDailyReward::ClickDone() {
  // Tests the flag that Update sets, so a call that does not come through the button cannot close
  // the picker early either.
  if (!buttonDone->interactable) return;
  if (auto* hub = Find<CareerHub>()) hub->CloseUI(true, nullptr);
}

void UIDailyReward::AskForRating() { Slot<World>().BroadcastMessage("AskForRating"); }

// A pick beyond the free ones leaves freePicks at 0 but still counts as opening.
void UIDailyReward::OnRewardClaiming() {
  if (State().freePicks > 0) State().freePicks -= 1;
  openingReward += 1;
}

// Held at 0 because OnEnable and OnDisable reset the count, and a claim may end after that. At -1,
// the == 0 test in Update would fail and keep Done off.
void UIDailyReward::OnRewardClaimed() { openingReward = std::max(0, openingReward - 1); }

}  // namespace pitwall
