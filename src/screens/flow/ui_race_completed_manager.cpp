/*
 * Closes the career's turn as the podium scene is created, then shows the first three places and
 * the sponsor's verdict. ProcessRaceResult does the career work and ends in BindUI, which hands
 * each driver's picture to SetIcon. The back button and the continue button share one way out,
 * ClickContinue, which loads the sync scene, so the hub is reached through another sync.
 */
#include "screens/flow/ui_race_completed_manager.h"

#include "ads/zp_ads.h"
#include "career/career.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "framework/analytics/event_tracking.h"
#include "offers/offer_manager.h"
#include "offers/ui_daily_reward.h"
#include "screens/flow/race_points.h"
#include "uikit/back_action.h"
#include "uikit/ui_bind_icon.h"
#include "uikit/ui_util.h"

namespace pitwall {

void UIRaceCompletedManager::Describe(TypeInfo& type) {
  type.Field("tDriver1", &UIRaceCompletedManager::tDriver1);
  type.Field("tDriver2", &UIRaceCompletedManager::tDriver2);
  type.Field("tDriver3", &UIRaceCompletedManager::tDriver3);
  type.Field("iTeamColor1", &UIRaceCompletedManager::iTeamColor1);
  type.Field("iTeamColor2", &UIRaceCompletedManager::iTeamColor2);
  type.Field("iTeamColor3", &UIRaceCompletedManager::iTeamColor3);
  type.Field("iIcon1", &UIRaceCompletedManager::iIcon1);
  type.Field("iIcon2", &UIRaceCompletedManager::iIcon2);
  type.Field("iIcon3", &UIRaceCompletedManager::iIcon3);
  type.Field("tObjectivesOutcome", &UIRaceCompletedManager::tObjectivesOutcome);
  type.Action("ClickContinue", &UIRaceCompletedManager::ClickContinue);
}

void UIRaceCompletedManager::OnCreate() {
  // Without a career there is no race to count, and a blank one must not be cached over the player's.
  if (!ManagementData::IsDataLoaded()) {
    Slot<Scenes>().Load("sync");
    return;
  }
  // Asks for the ad ahead of time: the sync scene that follows shows one on the way to the hub
  // when no skips are left.
  if (ManagementData::Player().AreAdsEnabled()) {
    ZP::Ads::API::zpAds::PreloadSceneAd(ZP::Ads::API::AdDisplayMode::Current);
  }
  ProcessRaceResult();
  OfferManager::OnRaceComplete();
}

// The order matters: the points come from the results while the season still stands at the
// finished race, NextTurn then moves on, and caching comes last so that it holds all of it. Each
// run advances the turn once more, so it must run only once per race.
void UIRaceCompletedManager::ProcessRaceResult() {
  SeasonData& season = ManagementData::Season();
  season.ClearLastRacePoints();
  const std::vector<DriverInfo*> results = season.GetResultSortedDriverInfo();
  // No branch depends on this check: with more or fewer results than the points table has places,
  // the turn is still completed.
  EventTracking::TrackAssestion(results.size() == kPointsForPlace.size(), "UIRaceC52");
  const int bestPlayerPlace = AwardRacePoints(results);
  ManagementData::FinalizeCurrentTurnLogic();
  season.NextTurn();
  ManagementData::UpdateTurnCompletedLogic();
  // Also while the hub's last sync still commits: the finished turn must not wait for it.
  ManagementData::CacheAllAtOnce();

  // With two results place(2) is null, which BindUI accepts; plain indexing would read past the
  // end.
  const auto place = [&](std::size_t i) { return i < results.size() ? results[i] : nullptr; };
  BindUI(place(0), place(1), place(2), RaceObjective::Of(ManagementData::Sponsors().GetSponsor(0), bestPlayerPlace));
}

void UIRaceCompletedManager::BindUI(const DriverInfo* p1, const DriverInfo* p2, const DriverInfo* p3,
                                    const RaceObjective& objective) {
  const struct {
    const DriverInfo* driver;
    Text* name;
    Image* teamColor;
    Image* icon;
  } places[] = {
      {p1, tDriver1, iTeamColor1, iIcon1}, {p2, tDriver2, iTeamColor2, iIcon2}, {p3, tDriver3, iTeamColor3, iIcon3}};
  for (const auto& [driver, name, teamColor, icon] : places) {
    // The name is written before the skip below, so an empty place reads "-" while its colour and
    // icon stay as they were.
    if (name) name->SetText(driver ? driver->name : "-");
    if (!driver) continue;
    if (teamColor) teamColor->SetColor(UIUtil::GetColorForCarStyle(driver->GetTeam().color));
    if (icon) SetIcon(*icon, *driver);
  }
  if (tObjectivesOutcome) tObjectivesOutcome->SetText(objective.Describe());
}

void UIRaceCompletedManager::SetIcon(Image& img, const DriverInfo& di) {
  // The colour of the driver's team is only the default: the player's own drivers take the colour
  // chosen for the career instead.
  std::int64_t id = 0, style = di.GetTeam().color;
  if (di.IsPlayerDriver()) {
    const DriverResource* seated = ManagementData::Drivers().GetDriverBySeat(di.playerSeat);
    // A seat with nobody in it falls back to the icon made from the driver's entry, as for a
    // rival.
    id = seated ? seated->iconID : UIUtil::CreateIconID(di.isMale, di.name);
    style = ManagementData::Player().teamColor;
  } else {
    id = UIUtil::CreateIconID(di.isMale, di.name);
  }
  if (auto* bind = img.GetObject().Get<UIBindIcon>()) {
    bind->SetIcon(id);
    bind->SetTeamStyle(style);
  }
}

void UIRaceCompletedManager::Update() {
  if (WasBackPressed()) ClickContinue();
}

// The flag lives outside this component, so it is still there after the scene has changed.
void UIRaceCompletedManager::ClickContinue() {
  // The hub offers the race reward's card pick once it is idle.
  UIDailyReward::State().issueRaceReward = true;
  Slot<Scenes>().Load("sync");
}

}  // namespace pitwall
