/*
 * Turns one row of an offer into a reward, draws it on a card and grants it once. AttachContent
 * stores the row and calls UpdateUI, which has UpdateData work out the reward first, so the amount
 * on the card is the amount granted. IssueReward and MarkGranted share the `_granted` flag, which
 * lets a row be delivered either here or by the wallet. ReleaseContent empties the card for its
 * next use.
 */
#include "offers/ui_offer_row.h"

#include "career/career.h"
#include "engine/core/strings.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "uikit/amounts.h"
#include "uikit/ui_util.h"

namespace pitwall {
namespace {

// Matches without regard to case, so "Grip" and "grip" are the same value. Returns a reference
// into the career's car data, and UpdateData keeps its address in the reward.
PerformanceResource& CarValue(std::string_view resourceID) {
  CarDevData& car = ManagementData::CarDev();
  const std::string id = ToLower(resourceID);
  if (id == "grip") return car.Grip;
  if (id == "breaking") return car.Breaking;
  if (id == "acceleration") return car.Acceleration;
  if (id == "tireendurance") return car.TireEndurance;
  if (id == "reliability") return car.Reliability;
  return car.TopSpeed;
}

}  // namespace

void UIOfferRow::Describe(TypeInfo& type) {
  type.Field("rootClosed", &UIOfferRow::rootClosed);
  type.Field("rootImages", &UIOfferRow::rootImages);
  type.Field("txtDescription", &UIOfferRow::txtDescription);
  type.Field("txtCarPart", &UIOfferRow::txtCarPart);
  type.Field("txtAmount", &UIOfferRow::txtAmount);
}

void UIOfferRow::AttachContent(const OfferRootData::OfferContent& content) {
  _offerContent = content;
  _hasContent = true;
  // A card is used again for later offers, so the mark of the previous grant has to go, or the new
  // row would never be granted.
  _granted = false;
  UpdateUI();
}

void UIOfferRow::ReleaseContent() {
  _offerContent = {};
  _hasContent = false;
  _reward = {};
  carPartReward.clear();
}

// From 78 a row of 6 would reach 84, so it gives 2. From 96 a row of 15 is cut to 5, which would
// still reach 101, so it gives a third of the 4 left, about 1.33. Close to 100 the rise keeps
// getting smaller but does not stop before 100 itself.
float UIOfferRow::CappedUpgrade(float current, float value) {
  if (current + value > 80) value /= 3;
  if (current + value > 99.9f) value = (100 - current) / 3;
  return value;
}

int UIOfferRow::CashPicture(int cash) {
  int picture = 0;
  // Each step passed adds one: 300000 lies above 99999 and 249999 and gives picture 2. Six steps
  // give 0 to 6, so kPictureTokens has to follow at 7; a new step would move the token and upgrade
  // pictures along.
  for (const int step : kCashSteps) picture += cash > step;
  return picture;
}

void UIOfferRow::UpdateData() {
  _reward = {};
  carPartReward.clear();
  if (!_hasContent) return;
  using ContentType = OfferRootData::ContentType;
  if (_offerContent.contentType == ContentType::Tokens) _reward.tokens = _offerContent.amount;
  if (_offerContent.contentType == ContentType::Cash) _reward.cash = _offerContent.amount;
  // A row that names no car value upgrades nothing; one that names an unknown value upgrades the top speed.
  if (_offerContent.contentType == ContentType::CarUpgrade && !_offerContent.skills.empty() &&
      !_offerContent.skills.front().resourceID.empty()) {
    const OfferRootData::OfferContentSkill& skill = _offerContent.skills.front();
    carPartReward = skill.resourceID;
    _reward.part = &CarValue(carPartReward);
    // Worked out from the car's value at this moment, so each call of UpdateData may give a
    // different rise.
    _reward.partValue = CappedUpgrade(_reward.part->GetUnitAmount(), skill.amount);
  }
}

void UIOfferRow::UpdateUI() {
  UpdateData();
  if (!_hasContent) return;
  if (rootClosed) rootClosed->SetActive(!_offerContent.visible);
  if (txtCarPart) txtCarPart->GetObject().SetActive(false);
  // Stays -1 when the reward holds nothing to show, which matches none of the pictures.
  int picture = -1;
  Color tint = UIUtil::white;
  // The kinds are written as they stand: the offer's own texts are in the player's language already.
  const auto show = [this](const char* description, Color descriptionColor, const std::string& amount,
                           Color amountColor) {
    if (txtDescription) {
      txtDescription->SetText(description);
      txtDescription->SetColor(descriptionColor);
    }
    if (txtAmount) {
      txtAmount->SetText(amount);
      txtAmount->SetColor(amountColor);
    }
  };
  if (_reward.cash > 0) {
    show("CASH", UIUtil::green, FormatCash(_reward.cash), UIUtil::green);
    picture = CashPicture(_reward.cash);
  }
  if (_reward.tokens > 0) {
    show("TOKENS", UIUtil::orange, std::to_string(_reward.tokens), UIUtil::orange);
    picture = kPictureTokens;
  }
  if (_reward.part) {
    show("CAR UPGRADE", UIUtil::white, Reward::FormatUpgrade(_reward.partValue), _reward.part->GetColor());
    if (txtCarPart) {
      txtCarPart->GetObject().SetActive(true);
      txtCarPart->SetText(_reward.part->GetLabel());
      txtCarPart->SetColor(_reward.part->GetColor());
    }
    tint = _reward.part->GetColor();
    picture = kPictureUpgrade;
  }
  if (!rootImages) return;
  if (Object* shown = ShowOnlyChild(*rootImages, picture); shown && picture == kPictureUpgrade) {
    if (Object* ring = shown->FindChild("tint")) ring->Get<Image>()->SetColor(tint);
  }
}

void UIOfferRow::IssueReward() {
  // An empty row gets marked as well, which does no harm: AttachContent clears the mark when it
  // brings content.
  if (std::exchange(_granted, true) || !_hasContent) return;
  _reward.Grant();
}

}  // namespace pitwall
