#include "screens/hub/ui_career_menu_manager.h"

#include "ads/zp_ads.h"
#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/encrypted_store.h"
#include "framework/analytics/event_tracking.h"
#include "framework/boot/zp_api.h"
#include "framework/platform/notifications.h"
#include "framework/settings/zp_settings.h"
#include "offers/offer_manager.h"
#include "offers/ui_daily_reward.h"
#include "offers/ui_purchase_currency_manager.h"
#include "screens/hub/notification_plan.h"
#include "screens/hub/race_checks.h"
#include "screens/hub/ui_career_tile.h"
#include "screens/hub/ui_message_box_manager.h"
#include "screens/hub/ui_team_comms.h"
#include "uikit/audio/ui_audio_manager.h"
#include "uikit/back_action.h"
#include "uikit/ui_dialog_menu.h"

namespace pitwall {
namespace {

/// When the wait between races is switched off, one that is already running ends: once for each installation.
void SwitchOffRaceTimerOnce() {
  constexpr std::string_view kDoneKey = "_rtl";
  EncryptedStore& store = Slot<EncryptedStore>();
  if (store.Has(kDoneKey) || Contains(ZP::Settings::API::zpSettings::GetVariable("raceTimer", "race"), "race")) return;
  store.SetString(kDoneKey, "true");
  store.Save();
  ManagementData::Season().GetNextRaceTimer().Reset();
}

}  // namespace

void UICareerMenuManager::Describe(TypeInfo& type) {
  type.Field("careerMain", &UICareerMenuManager::careerMain);
  type.Field("fastForwardMenu", &UICareerMenuManager::fastForwardMenu);
  type.Field("seasonSummary", &UICareerMenuManager::seasonSummary);
  type.Field("currencyUI", &UICareerMenuManager::currencyUI);
  type.Field("messageUI", &UICareerMenuManager::messageUI);
  type.Field("driverUI", &UICareerMenuManager::driverUI);
  type.Field("dailyRewardUI", &UICareerMenuManager::dailyRewardUI);
  type.Field("offerUI", &UICareerMenuManager::offerUI);
  type.Action("ActivateUI", &UICareerMenuManager::ActivateUI);
  type.Action("ActivatePopUpUI", &UICareerMenuManager::ActivatePopUpUI);
  type.Action("ClosePopUpUI", &UICareerMenuManager::ClosePopUpUI);
  type.Action("ActivateCurrencyPopup", &UICareerMenuManager::ActivateCurrencyPopup);
  type.Action("ClickRace", &UICareerMenuManager::ClickRace);
  type.Action("QuitGame", &UICareerMenuManager::QuitGame);
}

// Life

void UICareerMenuManager::OnCreate() {
  if (!ManagementData::IsDataLoaded()) {
    Slot<Scenes>().Load("sync");
    return SetEnabled(false);
  }
  StartRoutine(CheckOfRaceNotyInitRequired());
  SwitchOffRaceTimerOnce();
  EventTracking::UpdateTurnTeamInfo(ManagementData::Season().GetCurrentTurn(), ManagementData::Player().teamName);
}

void UICareerMenuManager::Start() {
  if (!ManagementData::Season().IsSeasonDataReady()) {
    Slot<Scenes>().Load("new-season");
    return;
  }
  // What the store granted before an earlier run ended, and the career did not keep.
  ManagementData::Currencies().DeliverUnfinishedPurchases();
  ActivateUI(careerMain);
  StartRoutine(ValidateTimers());
  if (ManagementData::Player().AreAdsEnabled())
    ZP::Ads::API::zpAds::PreloadSceneAd(ZP::Ads::API::AdDisplayMode::Current);
}

void UICareerMenuManager::Update() {
  if (!ManagementData::IsDataLoaded() || !ManagementData::Season().IsSeasonDataReady()) return;
  const bool idle = IsMainViewIdle();
  if (WasBackPressed()) GoBack(idle);
  ManagementData::UpdateLogic();
  if (idle) {
    OpenWhatIsDue();
    if (_markForCache) CacheAndSync();
  }
  ShowSeasonSummary();
}

void UICareerMenuManager::OnApplicationPause(bool paused) {
  if (!paused || !ManagementData::IsDataLoaded()) return;
  // The open view keeps what the player has not confirmed yet: it is still theirs to confirm or cancel on return, and
  // the cache holds it as it stands, whatever else was marked. A cancel on return is cached in its turn (`CloseUI`).
  if (IsCurrentViewDirty()) {
    ManagementData::CacheAllAtOnce();
  } else {
    CacheBeforeLeaving();
  }
  GenerateLocalNotifications(false);
}

void UICareerMenuManager::OnApplicationQuit() {
  if (!ManagementData::IsDataLoaded()) return;
  // Nobody comes back to the view: what it has not confirmed is undone, as Back would, before the rest is saved.
  if (IsCurrentViewDirty()) _currentUI->GetInChildren<UIDialogMenu>()->ClickCancel();
  OnApplicationPause(true);
}

bool UICareerMenuManager::IsCurrentViewDirty() const {
  const auto* dialog = _currentUI ? _currentUI->GetInChildren<UIDialogMenu>() : nullptr;
  return dialog && dialog->IsDirty();
}

// Views

void UICareerMenuManager::ActivateUI(Object* uiSection) {
  if (_nextView) uiSection = std::exchange(_nextView, nullptr);
  if (!uiSection) uiSection = careerMain;
  if (Object* previous = std::exchange(_currentUI, uiSection)) previous->SetActive(false);
  _cacheStampAtOpen = ManagementData::LoadCacheTimestamp();
  uiSection->SetActive(true);
  if (uiSection != careerMain) EventTracking::NotifyView(uiSection->name);
}

void UICareerMenuManager::CloseUI(bool confirmChanged, Object* returnView) {
  // A cache written while the view was open (at a pause, a purchase, a claim) holds what a cancel undoes.
  const bool undone =
      !confirmChanged && IsCurrentViewDirty() && ManagementData::LoadCacheTimestamp() != _cacheStampAtOpen;
  if (_currentUI) _currentUI->SendMessage(confirmChanged ? "OnConfirm" : "OnCancel");
  if (confirmChanged || undone) MarkForCache();
  ActivateUI(returnView);
}

void UICareerMenuManager::ActivatePopUpUI(Object* uiSection) {
  // A popup that lost the slot while showing could never be closed.
  if (_popupUI != uiSection) ClosePopUpUI();
  _popupUI = uiSection;
  if (uiSection) uiSection->SetActive(true);
}

void UICareerMenuManager::ClosePopUpUI() {
  if (Object* popup = std::exchange(_popupUI, nullptr)) popup->SetActive(false);
}

void UICareerMenuManager::ActivateCurrencyPopup(int type) {
  UIPurchaseCurrencyManager::State().showTab = type;
  ActivatePopUpUI(currencyUI);
  EventTracking::NotifyView(type == kCash ? "CurrencyCash" : "CurrencyTokens");
}

void UICareerMenuManager::ActivateMessageUI(std::string title, std::string body, bool enableRaceButton) {
  Slot<UIMessageBoxManager::Message>() = {std::move(title), std::move(body), enableRaceButton};
  UIAudioManager::Play(&UIAudioManager::OnErrorOrWarning);
  ClosePopUpUI();
  ActivatePopUpUI(messageUI);
}

void UICareerMenuManager::GoBack(bool idle) {
  if (idle) {
    QuitGame();
  } else if (_popupUI) {
    ClosePopUpUI();
  } else if (_currentUI) {
    CloseUI(false, nullptr);
  }
}

void UICareerMenuManager::OpenWhatIsDue() {
  Storage& storage = Slot<Storage>();
  if (!storage.Problems().empty()) {
    ActivateMessageUI(Translate("Save problem"), storage.Problems().back(), false);
    return storage.ClearProblems();
  }
  // At most one a frame: the race reward, then the daily bonus, then the targeted offer.
  UIDailyReward::Shared& rewards = UIDailyReward::State();
  if (std::exchange(rewards.issueRaceReward, false)) {
    rewards.freePicks = 1;
    rewards.dailyMode = false;
    ActivateUI(dailyRewardUI);
  } else if (ManagementData::Player().GetDailyRewardTimer().IsCompleted()) {
    rewards.freePicks = 1;
    rewards.dailyMode = true;
    ActivateUI(dailyRewardUI);
    // The bonus is on screen: the device's reminder of it goes, and the others are planned as they now stand.
    GenerateLocalNotifications(false);
  } else if (const auto* offers = Find<OfferManager>(); offers && offers->HasTargetedOffer()) {
    ActivateUI(offerUI);
  }
}

void UICareerMenuManager::ShowSeasonSummary() const {
  const bool completed = ManagementData::Season().IsSeasonCompleted();
  seasonSummary->SetActive(completed);
  if (!completed) return;
  for (const UICareerTile* tile : FindAll<UICareerTile>()) tile->GetObject().SetActive(false);
}

// Saving

void UICareerMenuManager::CacheAndSync() {
  if (ManagementData::GetDataState() == ManagementData::DataProcessingState::IDLE) {
    ManagementData::CacheAll();
    ManagementData::SyncAll({}, Bind([](const DataError&) {
                              if (ManagementData::GetDataIntegrity() != ManagementData::DataIntegrityState::VALID)
                                Slot<Scenes>().Load("sync");
                            }));
    _markForCache = false;
  }
  if (GenerateLocalNotifications(true)) Zephron::ZpApi::Notifications()->Initialize();
  if (auto* advice = Find<UITeamComms>()) advice->GenerateMessages();
}

void UICareerMenuManager::CacheBeforeLeaving() {
  // The mark stays, so that the change is also synced if the player comes back.
  if (_markForCache) ManagementData::CacheAllAtOnce();
}

void UICareerMenuManager::TestClearAllData() { Slot<EncryptedStore>().DeleteAll(); }

// Timers

Routine UICareerMenuManager::ValidateTimers() {
  constexpr float kInterval = 0.5f;
  const auto arrived = [this](TimedResource& resource) {
    resource.MarkAsNew(true);
    MarkForCache();
  };
  const auto refused = [this](TimedResource& resource) {
    resource.GetTimer().Clear();
    MarkForCache();
    LogWarning("VALIDATION FAILED ({})", resource.GetResourceID());
  };

  for (co_await EndOfFrame();; co_await Seconds(kInterval)) {
    for (AbstractResource* resource : AbstractResource::GetAllResources()) {
      auto* timed = dynamic_cast<TimedResource*>(resource);
      if (!timed) continue;
      if (timed->GetTimer().IsTurnBased()) timed->GetTimer().SetCurrentTurn(ManagementData::Season().GetCurrentTurn());
      if (timed->IsCompleted()) timed->ValidateCompletedTransaction(arrived, refused);
    }
  }
}

Routine UICareerMenuManager::CheckOfRaceNotyInitRequired() {
  co_await RealSeconds(2);
  Zephron::Notifications& notifications = *Zephron::ZpApi::Notifications();
  if (!notifications.IsInitialized() && GenerateLocalNotifications(true)) notifications.Initialize();
}

// Leaving

void UICareerMenuManager::ClickRace() {
  SeasonData& season = ManagementData::Season();
  if (season.IsSeasonCompleted()) {
    Slot<Scenes>().Load("new-season");
  } else if (const std::string warning = warningSkipped ? "" : GetWarnings(); !warning.empty()) {
    ActivateMessageUI(Translate("WARNING"), warning, true);
    warningSkipped = true;
  } else if (!CanRaceCheckUI()) {
    ActivateMessageUI(Translate("No driver(s)"), Translate("Msg select drivers"), false);
    ActivateUI(driverUI);
  } else if (season.GetNextRaceTimer().IsRunning()) {
    ActivateUI(fastForwardMenu);
  } else {
    OfferManager::OnRaceStart();
    // The ad, where there is one, leads on to the race.
    if (ManagementData::Player().AreAdsEnabled()) return ZP::Ads::API::zpAds::ShowSceneAd("race", true);
    Slot<Scenes>().Load("race");
  }
}

void UICareerMenuManager::QuitGame() {
  GenerateLocalNotifications(false);
  Slot<Scenes>().Load("exit");
}

}  // namespace pitwall
