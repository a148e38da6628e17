/*
 * Fills, shows and pays out one card of the reward picker. The SetReward methods clear both pick
 * flags, store the reward and end in ApplyRewardToUI. ClickBox takes a free pick or charges
 * tokens, marks the card as consumed and starts its turn; OnAnimOuter then shows the opened side,
 * and OnAnimComplete hands over to IssueReward, which pays once per filling. The count of free
 * picks lives in the shared state of UIDailyReward, and the enclosing UIDailyReward hears when a
 * claim begins and when it has been paid.
 */
#include "offers/ui_loot_box.h"

#include <array>

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/ui/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "framework/analytics/event_tracking.h"
#include "offers/ui_daily_reward.h"
#include "uikit/amounts.h"
#include "uikit/audio/ui_audio_manager.h"
#include "uikit/career_hub.h"
#include "uikit/ui_util.h"

namespace pitwall {
namespace {

// The draw of one card, out of 100.
constexpr int kTokensUpTo = 17;
constexpr int kPartAbove = 62;
constexpr int kTokensMin = 1;
constexpr int kTokensMax = 25;
constexpr int kCashMin = 500;
constexpr int kCashMax = 24999;
constexpr float kPartMin = 0.1f;
constexpr float kPartMax = 2.0f;
constexpr float kPartHighMin = 5;
constexpr float kPartHighMax = 10;
constexpr int kHighCash = 262500;
constexpr int kHighCashOther = 100000;
/// Above these, a car value rises by a third of the reward; above the second, the card pays tokens instead.
constexpr float kPartDampenAbove = 90;
constexpr float kPartRefuseAbove = 99;
constexpr int kRefusedPartTokens = 10;
/// What the opening animation brings forward.
constexpr std::string_view kLift = "lift";

}  // namespace

void UILootBox::Describe(TypeInfo& type) {
  type.Field("rootPrice", &UILootBox::rootPrice);
  type.Field("rootOpened", &UILootBox::rootOpened);
  type.Field("rootImages", &UILootBox::rootImages);
  type.Field("txtDescription", &UILootBox::txtDescription);
  type.Field("txtCarPart", &UILootBox::txtCarPart);
  type.Field("txtAmount", &UILootBox::txtAmount);
  type.Action("ClickBox", &UILootBox::ClickBox);
  type.Action("OnAnimOuter", &UILootBox::OnAnimOuter);
  type.Action("OnAnimComplete", &UILootBox::OnAnimComplete);
}

void UILootBox::OnCreate() {
  // Stays null when the card sits outside a UIDailyReward; ClickBox then ignores every click.
  _rewardManager = GetObject().GetInParents<UIDailyReward>();
  if (rootOpened) rootOpened->SetActive(false);
}

void UILootBox::Update() {
  if (rootPrice) rootPrice->SetActive(UIDailyReward::State().freePicks <= 0 && !consumed);
}

UILootBox::Draw UILootBox::DrawReward(Random& random, bool highValue) {
  // Rolls run from 0 to 99: 0 to 17 gives tokens (18 in 100), 18 to 62 cash (45) and 63 to 99 a
  // car part (37). A high-value draw pays no tokens, so its 0 to 17 falls through to cash, which
  // makes 63 in 100.
  const int r = random.Range(0, 100);
  if (r <= kTokensUpTo && !highValue) return {.tokens = random.Range(kTokensMin, kTokensMax + 1)};
  if (r > kPartAbove) {
    const int part = random.Range(0, 6);
    float value = random.Range(kPartMin, kPartMax);
    // Replaces the ordinary value drawn just before, so a high-value part takes one more number
    // from `random` than an ordinary one.
    if (highValue) value = random.Range(kPartHighMin, kPartHighMax);
    return {.carPart = part, .carPartValue = value};
  }
  if (!highValue) return {.cash = random.Range(kCashMin, kCashMax + 1)};
  return {.cash = random.Range(0, 2) == 0 ? kHighCash : kHighCashOther};
}

// The second test uses the value already cut to a third. From 88 a card of 6 would reach 94, so it
// gives 2. From 98.5 a card of 2 is cut to about 0.67, which still passes 99, so nothing is
// returned.
std::optional<float> UILootBox::CappedPart(float current, float value) {
  if (current + value > kPartDampenAbove) value /= 3;
  if (current + value > kPartRefuseAbove) return std::nullopt;
  return value;
}

void UILootBox::SetRewardTokens(int tokens) {
  consumed = _granted = false;
  _reward = {.tokens = tokens};
  carPartReward = -1;
  ApplyRewardToUI();
}

void UILootBox::SetRewardCash(int cash) {
  consumed = _granted = false;
  _reward = {.cash = cash};
  carPartReward = -1;
  ApplyRewardToUI();
}

// `carPartNum` indexes the car's attributes directly, so it must be a valid index; the -1 that
// stands for no part must not get here. The cap is worked out from the car's value at the time the
// card is filled, and the grant later uses that stored rise.
void UILootBox::SetRewardBlueprint(int carPartNum, float val) {
  consumed = _granted = false;
  PerformanceResource* part = ManagementData::CarDev().GetAttributes()[carPartNum];
  const std::optional<float> rise = CappedPart(part->GetUnitAmount(), val);
  if (!rise) return SetRewardTokens(kRefusedPartTokens);
  _reward = {.part = part, .partValue = *rise};
  carPartReward = carPartNum;
  ApplyRewardToUI();
}

void UILootBox::ApplyRewardToUI() {
  if (rootOpened) rootOpened->SetActive(false);
  // Back in line with the others after the last opening.
  if (Object* lift = GetObject().FindChild(kLift)) lift->SetLocalScale(Vec3(1));
  if (txtCarPart) txtCarPart->GetObject().SetActive(false);
  const auto show = [this](const char* term, Color termColor, const std::string& amount, Color amountColor) {
    txtDescription->SetText(Translate(term));
    txtDescription->SetColor(termColor);
    txtAmount->SetText(amount);
    txtAmount->SetColor(amountColor);
  };
  int picture = -1;
  if (_reward.cash > 0) {
    show("CASH", UIUtil::green, FormatCash(_reward.cash), UIUtil::green);
    // The larger step is tested first. The high-value sums land just past the steps: 262500 shows
    // kCashMost and 100000 shows kCashMore, while an ordinary draw of at most 24999 shows kCash.
    picture = _reward.cash > kCashMostAbove ? kCashMost : _reward.cash > kCashMoreAbove ? kCashMore : kCash;
  }
  if (_reward.tokens > 0) {
    show("TOKENS", UIUtil::orange, std::to_string(_reward.tokens), UIUtil::orange);
    picture = kTokens;
  }
  if (_reward.part) {
    const Color color = _reward.part->GetColor();
    show("CAR UPGRADE", UIUtil::white, Reward::FormatUpgrade(_reward.partValue), color);
    txtCarPart->GetObject().SetActive(true);
    txtCarPart->SetText(_reward.part->GetLabel());
    txtCarPart->SetColor(color);
    picture = kUpgrade;
  }
  Object* shown = rootImages ? ShowOnlyChild(*rootImages, picture) : nullptr;
  if (shown && picture == kUpgrade) {
    if (auto* tinted = shown->FindChild("tint")) tinted->Get<Widget>()->SetColor(_reward.part->GetColor());
  }
}

void UILootBox::ClickBox() {
  if (consumed || !_rewardManager) return;
  UIDailyReward::Shared& state = UIDailyReward::State();
  AbstractResource& tokens = ManagementData::Currencies().HardCurrency;
  if (state.freePicks > 0) {
    EventTracking::NotifyLootSelect(state.dailyMode, 0);
    UIAudioManager::Play(&UIAudioManager::OnClick);
  } else if (tokens.GetUnitAmount() >= TOKEN_PRICE) {
    EventTracking::NotifyLootSelect(state.dailyMode, TOKEN_PRICE);
    tokens.IncreaseUnitAmount(-TOKEN_PRICE);
    UIAudioManager::Play(&UIAudioManager::OnSpendTokens);
  } else {
    UIAudioManager::Play(&UIAudioManager::OnErrorOrWarning);
    if (auto* hub = Find<CareerHub>()) hub->ActivateCurrencyPopup(CareerHub::kTokens);
    return;
  }
  // Set before the turn starts, so a second click during the animation neither charges again nor
  // restarts it. Update also hides the price from here on.
  consumed = true;
  UIAudioManager::Play(&UIAudioManager::OnWhoosh);
  _rewardManager->OnRewardClaiming();
  // Turns away from the middle of the picker.
  const auto* self = GetObject().Get<Widget>();
  const auto* around = GetObject().Parent() ? GetObject().Parent()->Get<Widget>() : nullptr;
  const bool left = self && around && self->Bounds().Centre().x < around->Bounds().Centre().x;
  Object* turn = GetObject().FindChild(left ? "reward-left" : "reward-right");
  // With an animation, the two steps below are left to it. Without one they run at once, so a card
  // that cannot turn still opens and pays.
  if (auto* animation = turn ? turn->Get<Animation>() : nullptr) return animation->Play();
  OnAnimOuter();
  OnAnimComplete();
}

void UILootBox::OnAnimOuter() {
  if (rootOpened) rootOpened->SetActive(true);
  UIAudioManager::Play(&UIAudioManager::OnWhoosh);
}

void UILootBox::OnAnimComplete() { IssueReward(); }

void UILootBox::IssueReward() {
  // The order of the two tests matters: `_granted` is only set once the card is known to be
  // picked, so a call on an unpicked card does not use up its later payout.
  if (!consumed || std::exchange(_granted, true)) return;
  // The reward may be issued before the turn has reached OnAnimOuter, so the opened side is shown
  // here as well.
  if (rootOpened) rootOpened->SetActive(true);
  _reward.Grant();
  _reward.PlaySound();
  if (_rewardManager) _rewardManager->OnRewardClaimed();
}

}  // namespace pitwall
