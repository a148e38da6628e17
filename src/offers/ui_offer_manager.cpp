/*
 * Shows the targeted offer, takes the payment for it and reveals what was bought. OnEnable copies
 * the offer from the OfferManager, and FillUI and PopulateOffers build the view from that copy.
 * ClickPurchase starts a routine that runs ProcessPayment and then waits on `paymentProcessing`;
 * OnPaymentDone clears that flag, and on success it grants the rows and completes the offer before
 * the reveal begins. `paymentSucceeded` stays set during the reveal, until FinishPaidOffer drops
 * the offer. Only a store purchase can be answered later, possibly while the view is closed, which
 * is why OnEnable and OnDisable look at the same flags.
 */
#include "offers/ui_offer_manager.h"

#include <algorithm>

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/analytics/event_tracking.h"
#include "offers/offer_manager.h"
#include "offers/ui_offer_row.h"
#include "uikit/audio/ui_audio_manager.h"
#include "uikit/career_hub.h"
#include "uikit/ui_util.h"

namespace pitwall {
namespace {

using PaymentMethod = OfferRootData::PaymentMethod;

CareerHub* Hub() { return Find<CareerHub>(); }

}  // namespace

void UIOfferManager::Describe(TypeInfo& type) {
  type.Field("row", &UIOfferManager::row);
  type.Field("rootButtons", &UIOfferManager::rootButtons);
  type.Field("txtTitle", &UIOfferManager::txtTitle);
  type.Field("txtSubtitle", &UIOfferManager::txtSubtitle);
  type.Field("txtPrice", &UIOfferManager::txtPrice);
  type.Field("txtBuy", &UIOfferManager::txtBuy);
  type.Field("imgTokens", &UIOfferManager::imgTokens);
  type.Field("buttonFreeTokens", &UIOfferManager::buttonFreeTokens);
  type.Field("buttonFreeCash", &UIOfferManager::buttonFreeCash);
  type.Action("ClickPurchase", &UIOfferManager::ClickPurchase);
  type.Action("ClickCancel", &UIOfferManager::ClickCancel);
  type.Action("ClickVideoForTokens", &UIOfferManager::ClickVideoForTokens);
  type.Action("ClickVideoForCash", &UIOfferManager::ClickVideoForCash);
}

void UIOfferManager::OnEnable() {
  _offerManager = Find<OfferManager>();
  // Shown again before the store has answered: the same offer, waiting for the answer.
  const bool waitingForStore = paymentProcessing && offer;
  // While a store payment is open, neither the flags nor the offer may be replaced: the pending
  // answer will grant the rows of this offer.
  if (!waitingForStore) {
    paymentProcessing = paymentSucceeded = false;
    offer.reset();
    if (_offerManager && _offerManager->GetTargetedOffer()) offer = *_offerManager->GetTargetedOffer();
  }
  FillUI();
  PopulateOffers();
  if (offer) OfferManager::OnOfferViewed(*offer);
  if (waitingForStore) {
    rootButtons->SetActive(false);
    buttonFreeTokens->SetActive(false);
    buttonFreeCash->SetActive(false);
    // Joins the payment already under way. ProcessPayment is not run again, so the store is not
    // asked twice.
    StartRoutine(RevealOncePaid());
  }
}

void UIOfferManager::OnDisable() {
  // Paid for and granted: what is left of the reveal is skipped.
  if (offer && paymentSucceeded) FinishPaidOffer();
}

void UIOfferManager::Update() {
  // Watched up to the cap meanwhile.
  if (buttonFreeTokens->IsActive() && !_offerManager->HasVideoForTokens()) buttonFreeTokens->SetActive(false);
  if (buttonFreeCash->IsActive() && !_offerManager->HasVideoForCash()) buttonFreeCash->SetActive(false);
}

// Picks the video by what the offer costs: a token offer gets the token video, cash and free
// offers the cash video, and a store offer none. Both buttons start hidden, so nothing is left
// over from an earlier offer.
void UIOfferManager::FillUI() {
  buttonFreeTokens->SetActive(false);
  buttonFreeCash->SetActive(false);
  if (!offer) return;
  rootButtons->SetActive(true);
  txtTitle->SetText(offer->offerTitle);
  txtSubtitle->SetText(offer->offerSubtitle);
  txtPrice->SetText(offer->displayPrice);
  txtBuy->SetText(Translate("BUY"));
  imgTokens->GetObject().SetActive(false);
  Ref<Object> video;
  switch (offer->paymentMethod) {
    case PaymentMethod::Free:
      txtPrice->SetColor(UIUtil::white);
      txtBuy->SetText(Translate("CLAIM"));
      if (_offerManager->HasVideoForCash()) video = buttonFreeCash;
      break;
    case PaymentMethod::Cash:
      txtPrice->SetColor(UIUtil::green);
      if (_offerManager->HasVideoForCash()) video = buttonFreeCash;
      break;
    case PaymentMethod::Tokens:
      txtPrice->SetColor(UIUtil::orange);
      imgTokens->GetObject().SetActive(true);
      if (_offerManager->HasVideoForTokens()) video = buttonFreeTokens;
      break;
    case PaymentMethod::IAP:
      txtPrice->SetColor(UIUtil::white);
      break;
  }
  if (video) {
    video->SetActive(true);
    EventTracking::NotifyShowAdRewardButton("offer");
  }
}

// Looks the cards up among the children of the strip at each call, since PopulateOffers replaces
// the copies. The template counts as a row too.
std::vector<UIOfferRow*> UIOfferManager::Rows() const {
  std::vector<UIOfferRow*> rows;
  for (Object* child : row->GetObject().Parent()->Children()) {
    if (auto* card = child->Get<UIOfferRow>()) rows.push_back(card);
  }
  return rows;
}

void UIOfferManager::PopulateOffers() {
  ClearList();
  if (!offer) return;
  Object& strip = *row->GetObject().Parent();
  for (std::size_t i = 0; i < offer->offerContent.size(); ++i) {
    // ProcessItem switches a card off at the end of its reveal, and the template is reused, so it
    // has to be switched on again. The first row goes on the template itself; three rows therefore
    // need two copies.
    row->GetObject().SetActive(true);
    UIOfferRow* card = row.Get();
    if (i > 0) {
      Object& copy = row->GetObject().Copy(&strip);
      copy.SetLocalScale(Vec3(1));
      card = copy.Get<UIOfferRow>();
    }
    card->AttachContent(offer->offerContent[i]);
  }
}

void UIOfferManager::ClearList() {
  for (UIOfferRow* card : Rows()) {
    // The template is kept, so it has to be emptied here; otherwise it would still hold a row of
    // the previous offer. Rows() returns a list of its own, so destroying cards does not disturb
    // the loop.
    card->ReleaseContent();
    if (card != row.Get()) card->GetObject().Destroy();
  }
}

void UIOfferManager::ClickCancel() {
  // No cancelling while a payment is open or after it went through: the offer would be reported as
  // not bought although it was, or was about to be, paid for.
  if (!offer || paymentProcessing || paymentSucceeded) return;
  OfferManager::OnOfferCompleted(*offer, false);
  offer.reset();
  if (CareerHub* hub = Hub()) hub->CloseUI(true, nullptr);
}

void UIOfferManager::ClickVideoForTokens() { _offerManager->ShowVideoForTokens(); }
void UIOfferManager::ClickVideoForCash() { _offerManager->ShowVideoForCash(); }

void UIOfferManager::ClickPurchase() {
  // The first flag covers the open payment, the second the reveal after it. After a failed payment
  // both are clear and the offer can be bought again.
  if (!paymentProcessing && !paymentSucceeded) StartRoutine(ProcessPurchase());
}

// Every path ends in OnPaymentDone. Free, cash and token offers reach it before this method
// returns; a store purchase leaves `paymentProcessing` set until one of its two callbacks runs.
void UIOfferManager::ProcessPayment() {
  rootButtons->SetActive(false);
  buttonFreeTokens->SetActive(false);
  buttonFreeCash->SetActive(false);
  paymentProcessing = true;
  paymentSucceeded = false;
  if (!offer) return OnPaymentDone(false);
  CurrenciesData& wallet = ManagementData::Currencies();
  const int price = offer->paymentPrice;
  const auto pay = [&](AbstractResource& currency, void (*notify)(std::string_view, std::string_view, float),
                       void (UIAudioManager::*sound)(), int shopTab) {
    if (currency.GetUnitAmount() >= static_cast<float>(price)) {
      // A price of 0 succeeds without a charge, a sound or a spending event. Otherwise the full
      // price leaves the wallet before the rows are granted: 300 held at a price of 250 leaves 50.
      if (price > 0) {
        notify("offer", "offers", static_cast<float>(price));
        currency.IncreaseUnitAmount(static_cast<float>(-price));
        UIAudioManager::Play(sound);
      }
      return OnPaymentDone(true);
    }
    OnPaymentDone(false);
    UIAudioManager::Play(&UIAudioManager::OnErrorOrWarning);
    if (CareerHub* hub = Hub()) hub->ActivateCurrencyPopup(shopTab);
  };
  switch (offer->paymentMethod) {
    case PaymentMethod::Free:
      return OnPaymentDone(true);
    case PaymentMethod::Cash:
      return pay(wallet.SoftCurrency, &EventTracking::NotifySpentCash, &UIAudioManager::OnSpendCash, CareerHub::kCash);
    case PaymentMethod::Tokens:
      return pay(wallet.HardCurrency, &EventTracking::NotifySpentTokens, &UIAudioManager::OnSpendTokens,
                 CareerHub::kTokens);
    case PaymentMethod::IAP:
      break;
  }
  const PurchaseInfo* pack = wallet.FindOffer(offer->iapPrice);
  if (!pack) return OnPaymentDone(false);
  // The rows are the goods: the wallet delivers and saves them with the pack, whatever becomes of this view.
  CurrenciesData::Goods goods;
  for (const UIOfferRow* card : Rows()) {
    if (card->HasContent()) card->GetReward().AddTo(goods);
  }
  wallet.Purchase(*pack, goods, Bind([this] {
    // Must come before OnPaymentDone, which calls IssueReward on every row. The wallet has
    // delivered these goods already, and without the mark they would be granted a second time. The
    // rows are looked up when the store answers, as the view may have rebuilt its cards since the
    // purchase began.
    for (UIOfferRow* card : Rows()) card->MarkGranted();
    OnPaymentDone(true);
  }),
                  Bind([this](const std::string&) { OnPaymentDone(false); }));
}

void UIOfferManager::OnPaymentDone(bool succeeded) {
  // Lets RevealOncePaid go on; the result is stored right after it, before any other code can run.
  paymentProcessing = false;
  paymentSucceeded = succeeded;
  if (!succeeded || !offer) return;
  // Every row is granted, the offer completed and the career saved at the moment of payment: the reveal only shows
  // what is already the player's, and a kill during it costs nothing.
  for (UIOfferRow* card : Rows()) card->IssueReward();
  OfferManager::OnOfferCompleted(*offer, true);
  ManagementData::CacheAllAtOnce();
  if (CareerHub* hub = Hub()) hub->MarkForCache();
  // The store may answer after the view was closed.
  if (!IsLive()) FinishPaidOffer();
}

Routine UIOfferManager::ProcessPurchase() {
  ProcessPayment();
  co_await RevealOncePaid();
}

Routine UIOfferManager::RevealOncePaid() {
  co_await EndOfFrame();
  co_await Until([this] { return !paymentProcessing; });
  if (!paymentSucceeded) {
    rootButtons->SetActive(true);
    co_return;
  }
  for (UIOfferRow* card : Rows()) co_await ProcessItem(card);
  // The offer is dropped before the view closes, so OnDisable finds nothing left to finish.
  FinishPaidOffer();
  if (CareerHub* hub = Hub()) hub->CloseUI(true, nullptr);
}

// Shows one card and grants nothing. An uncovered card takes about 1.75 seconds: 0.5 before it,
// 0.7 and 0.2 after its sound, and 0.35 to shrink from 1.05 at 3 per second. A covered one takes
// 0.6 more.
Routine UIOfferManager::ProcessItem(UIOfferRow* item) {
  if (!item->HasContent()) co_return;
  Object& card = *item->GetObject().Children().front();
  co_await RealSeconds(kBeforeCard);
  if (item->rootClosed && item->rootClosed->IsActive()) {
    item->rootClosed->SetActive(false);
    co_await RealSeconds(kUncover);
  }
  card.SetLocalScale(Vec3(kGrantedScale));
  item->GetReward().PlaySound();
  co_await RealSeconds(kAfterGrant);
  UIAudioManager::Play(&UIAudioManager::OnWhoosh);
  co_await RealSeconds(kAfterWhoosh);
  for (float scale = kGrantedScale; scale > 0;) {
    co_await NextFrame();
    // Scaled by the frame time, so the shrinking lasts equally long at any frame rate; the floor
    // of 0 keeps a long frame from turning the scale negative.
    scale = std::max(0.0f, scale - kShrinkRate * Time::RealDelta());
    card.SetLocalScale(Vec3(scale));
  }
  item->GetObject().SetActive(false);
  // Restored once the row is hidden, so the card has its full size when the row is used again.
  card.SetLocalScale(Vec3(1));
}

void UIOfferManager::FinishPaidOffer() {
  offer.reset();
  paymentSucceeded = false;
}

}  // namespace pitwall
