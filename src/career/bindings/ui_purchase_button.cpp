/*
 * Turns the state of one TimedResource into a button. Update looks the resource up afresh and
 * shows the cash price while it is idle, or the token price and the timer while it runs; in any
 * other state all of these are hidden. ClickButton reads the same state to decide between Purchase
 * and QuickComplete, then tells the hub and the event object.
 */
#include "career/bindings/ui_purchase_button.h"

#include "career/resources/timed_resource.h"
#include "engine/assets/localisation.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "uikit/amounts.h"
#include "uikit/audio/ui_audio_manager.h"
#include "uikit/career_hub.h"
#include "uikit/named_child.h"
#include "uikit/ui_util.h"

namespace pitwall {

void UIPurchaseButton::Describe(TypeInfo& type) {
  type.Field("resourceID", &UIPurchaseButton::resourceID);
  type.Field("trainingMode", &UIPurchaseButton::trainingMode);
  type.Action("ClickButton", &UIPurchaseButton::ClickButton);
}

// Update uses the children without checking them, so the prefab has to contain each of these
// names.
void UIPurchaseButton::FindChildren() {
  const Object& root = GetObject();
  rootPrice = NamedChild<Widget>(root, "@@price@@");
  txtPrice = NamedChild<Text>(root, "@@txt-price@@");
  rootPriceHurry = NamedChild<Widget>(root, "@@price-hurry@@");
  txtPriceHurry = NamedChild<Text>(root, "@@txt-price-hurry@@");
  imgButton = NamedChild<Widget>(root, "@@button@@");
  txtButton = NamedChild<Text>(root, "@@txt-button@@");
  rootTimer = NamedChild<Widget>(root, "@@timer@@");
  imgFillTimer = NamedChild<Image>(root, "@@img-timer@@");
  txtTimer = NamedChild<Text>(root, "@@txt-timer@@");
}

std::string UIPurchaseButton::GetFormattedPrice(const TimedResource& resource, std::string_view prefix) {
  return std::string(prefix) + FormatAmount(resource.GetPurchasePrice());
}

TimedResource* UIPurchaseButton::Resource() const {
  return dynamic_cast<TimedResource*>(AbstractResource::FindResource(resourceID));
}

void UIPurchaseButton::Update() {
  const TimedResource* resource = Resource();
  const bool idle = resource && resource->IsIdle();
  const bool running = resource && resource->IsRunning();
  imgButton->Show(idle || running);
  rootPrice->Show(idle);
  rootPriceHurry->Show(running);
  rootTimer->Show(running);

  // A missing resource leaves both flags false, so the pointer is used below only when it is set.
  if (idle) {
    txtPrice->SetText(GetFormattedPrice(*resource, "$ "));
    ShowFace("BUY", UIUtil::green);
  } else if (running) {
    txtPriceHurry->SetText(std::to_string(resource->GetQuickCompletePrice()));
    ShowFace("HURRY", trainingMode ? UIUtil::blue : UIUtil::red);
    imgFillTimer->fillAmount = resource->GetTimer().GetPercentageComplete();
    txtTimer->SetText(resource->GetTimer().GetRemainingTimeFormatted());
  }
}

void UIPurchaseButton::ShowFace(std::string_view term, Color color) const {
  constexpr float kSheen = 0.12f;
  txtButton->SetText(ToUpper(Translate(term)));
  // The gradient runs from the colour moved 12 % towards white to the plain colour.
  imgButton->fill = Lerp(color, kWhite, kSheen);
  imgButton->fillTo = color;
}

void UIPurchaseButton::ClickButton() {
  TimedResource* resource = Resource();
  CareerHub* hub = Find<CareerHub>();
  if (!resource || !hub || resource->IsCompleted()) return;

  const bool buying = resource->IsIdle();
  // A step that is not possible now opens the popup of the currency it costs: cash for buying,
  // tokens for hurrying.
  if (buying ? !resource->CanPurchase() : !resource->CanQuickComplete()) {
    UIAudioManager::Play(&UIAudioManager::OnErrorOrWarning);
    return hub->ActivateCurrencyPopup(buying ? CareerHub::kCash : CareerHub::kTokens);
  }
  // The step can still fail here, and then neither the hub nor the event object hears of it.
  if (!(buying ? resource->Purchase() : resource->QuickComplete())) {
    UIAudioManager::Play(&UIAudioManager::OnErrorOrWarning);
    return;
  }
  hub->MarkForCache();
  if (_eventObject) _eventObject->SendMessage(buying ? "OnPurchase" : "OnHurry", resource->GetResourceID());
}

}  // namespace pitwall
