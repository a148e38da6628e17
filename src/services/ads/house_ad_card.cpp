/*
 * Runs one ad card from Show to Close: Show fills in the art and texts, Update counts the seconds
 * of a rewarded card, and ShowProgress draws that count. The card reports to HouseAdNetwork
 * through OnCardFinished when the time is up and through OnCardClosed when it goes away. The flags
 * _earned and _closed keep each report to one per card.
 */
#include "services/ads/house_ad_card.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/localisation.h"
#include "engine/assets/resources.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "services/ads/house_ad_network.h"

namespace pitwall {

void HouseAdCard::Describe(TypeInfo& type) {
  type.Field("imgArt", &HouseAdCard::imgArt);
  type.Field("txtTitle", &HouseAdCard::txtTitle);
  type.Field("txtTagline", &HouseAdCard::txtTagline);
  type.Field("rootProgress", &HouseAdCard::rootProgress);
  type.Field("barProgress", &HouseAdCard::barProgress);
  type.Field("txtProgress", &HouseAdCard::txtProgress);
  type.Field("txtClose", &HouseAdCard::txtClose);
  type.Action("Close", &HouseAdCard::Close);
}

// All seven references are required even for a card without a reward, because Show uses
// rootProgress either way, if only to hide it.
Result<> HouseAdCard::Validate() const {
  if (!imgArt || !txtTitle || !txtTagline || !rootProgress || !barProgress || !txtProgress || !txtClose)
    return Fail("A house ad card needs its art, its texts and its progress bar");
  return {};
}

void HouseAdCard::Show(std::string_view product, bool rewarded) {
  _rewarded = rewarded;
  const std::string term = "HOUSE_AD_" + ToUpper(product);
  auto art = Slot<Resources>().Load<Texture>(fmt::format("art/ads/{}.svg", product));
  // Art that fails to load leaves the picture empty, and the card still opens, counts and closes.
  imgArt->texture = art ? *art : nullptr;
  txtTitle->SetText(Translate(term + "_TITLE"));
  txtTagline->SetText(Translate(term + "_TAGLINE"));
  rootProgress->SetActive(rewarded);
  // Closing a rewarded card early forfeits the reward, so it starts out as a skip; Update changes
  // the text once the reward is earned.
  txtClose->SetText(Translate(rewarded ? "HOUSE_AD_SKIP" : "HOUSE_AD_CLOSE"));
  ShowProgress();
}

void HouseAdCard::Update() {
  // Back closes the card as its button does. The framework's input service lies above this floor, so the keys that
  // always mean Back are read here.
  if (const Input& input = Slot<Input>(); (input[Key::Escape] | input[PadButton::B]).pressed) return Close();
  // Once earned, the count stops here, which keeps OnCardFinished from being called again on the
  // next frame.
  if (!_rewarded || _earned || _closed) return;
  _watched += Time::RealDelta();
  if (_watched >= HouseAdNetwork::kRewardedSeconds) {
    // Set before ShowProgress runs below, which picks its text by this flag.
    _earned = true;
    txtClose->SetText(Translate("HOUSE_AD_CLOSE"));
    txtClose->ApplyStyle("primary");
    Slot<HouseAdNetwork>().OnCardFinished(true);
  }
  ShowProgress();
}

void HouseAdCard::ShowProgress() {
  if (!_rewarded) return;
  barProgress->fillAmount = std::clamp(_watched / HouseAdNetwork::kRewardedSeconds, 0.0f, 1.0f);
  // Rounded up, so that the count does not show 0 while time remains: after 4.2 of 5 seconds, 0.8
  // are left and the text says 1.
  const int left = static_cast<int>(std::ceil(HouseAdNetwork::kRewardedSeconds - _watched));
  txtProgress->SetText(_earned ? Translate("HOUSE_AD_REWARD_EARNED")
                               : ReplaceAll(Translate("HOUSE_AD_REWARD_IN"), "{0}", std::to_string(std::max(left, 0))));
}

void HouseAdCard::Close() {
  // The button and the Back keys both end up here, and a second call must not report the closing
  // twice.
  if (_closed) return;
  _closed = true;
  GetObject().Destroy();
  Slot<HouseAdNetwork>().OnCardClosed();
}

}  // namespace pitwall
