/*
 * Opens the rating popup at a fitting moment and keeps the outcome in the preferences.
 * AskForRating only leaves a request; Update waits for an idle hub, checks IsDue and opens the
 * dialog. Each way of closing it ends in Answer, which stores the result and clears the state.
 */
#include "screens/hub/rate_box.h"

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/net/url_opener.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "framework/settings/zp_settings.h"
#include "screens/hub/ui_career_menu_manager.h"

namespace pitwall {
namespace {

/// Whether the player has rated the game or declined for good.
constexpr std::string_view kAnsweredKey = "rate.answered";
/// The number of races after which it asks again.
constexpr std::string_view kAskAfterKey = "rate.askAfterRaces";

std::string StoreAddress() { return zpSettings::GetVariable("rateURL", ""); }

}  // namespace

void RateBox::Describe(TypeInfo& type) {
  type.Field("dialog", &RateBox::dialog);
  type.Field("txtTitle", &RateBox::txtTitle);
  type.Field("txtMessage", &RateBox::txtMessage);
  type.Field("txtRate", &RateBox::txtRate);
  type.Field("txtPostpone", &RateBox::txtPostpone);
  type.Field("txtReject", &RateBox::txtReject);
  type.Action("AskForRating", &RateBox::AskForRating);
  type.Action("ClickRate", &RateBox::ClickRate);
  type.Action("ClickPostpone", &RateBox::ClickPostpone);
  type.Action("ClickReject", &RateBox::ClickReject);
}

void RateBox::SetTexts(const std::string& title, const std::string& message, const std::string& rate,
                       const std::string& postpone, const std::string& reject) {
  txtTitle->SetText(title);
  txtMessage->SetText(message);
  txtRate->SetText(rate);
  txtPostpone->SetText(postpone);
  txtReject->SetText(reject);
}

bool RateBox::IsDue() {
  const Preferences& preferences = Slot<Preferences>();
  // Without an earlier postponement it is due from 3 races on; postponed at 4 races, it is due
  // again at 4 + 5 = 9.
  return !StoreAddress().empty() && preferences.GetInt(kAnsweredKey) == 0 &&
         ManagementData::Player().raceCount >= preferences.GetInt(kAskAfterKey, kFirstAskAfterRaces);
}

void RateBox::Update() {
  auto* hub = Find<UICareerMenuManager>();
  if (!hub) return;
  // The dialog has gone although no button was answered, so this counts as postponing.
  if (_asking && !dialog->IsActive()) {
    Answer(false);
  } else if (_askedFor && hub->IsMainViewIdle()) {
    // The request is spent even if the check below fails: one that comes too early is dropped, not
    // kept for later.
    _askedFor = false;
    if (!IsDue()) return;
    // From here the dialog must be active by the next Update, or the branch above takes it as
    // closed.
    _asking = true;
    hub->ActivatePopUpUI(dialog);
  }
}

// Going to the store counts as the final answer, whether or not a rating follows.
void RateBox::ClickRate() {
  Slot<UrlOpener>().Open(StoreAddress());
  Answer(true);
}

void RateBox::Answer(bool never) {
  Preferences& preferences = Slot<Preferences>();
  if (never) {
    preferences.SetInt(kAnsweredKey, 1);
  } else {
    preferences.SetInt(kAskAfterKey, static_cast<int>(ManagementData::Player().raceCount) + kRacesAfterPostponing);
  }
  preferences.Save();
  // Cleared before the popup closes; otherwise Update would find the dialog gone and postpone on
  // top of the answer.
  _asking = false;
  // ClosePopUpUI is not told which popup is meant, so it is called only while this dialog is still
  // open.
  if (auto* hub = Find<UICareerMenuManager>(); hub && dialog->IsActive()) hub->ClosePopUpUI();
}

// Needs a RateBox on the same object and does nothing without one.
void TranslateRateBox::OnCreate() {
  if (auto* box = GetObject().Get<RateBox>()) {
    box->SetTexts(Translate("Rate.Title"), Translate("Rate.Message"), Translate("Rate.Rate"),
                  Translate("Rate.Postpone"), Translate("Rate.Reject"));
  }
}

}  // namespace pitwall
