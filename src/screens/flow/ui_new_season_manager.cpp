/*
 * Leads the player from the list of championships to a new season that is ready to play. Prepare
 * checks the sign-in and the app's version, then fetches the list and fills one row per
 * championship. A click on a row goes through StartSeason and OnSeasonDefinition, which fetch and
 * build the season, and PreloadTracks then gets its track bundles. Last comes the team's name, and
 * ClickStartSeason saves it and loads "sync". The parts of the screen take turns by being switched
 * on and off, and a failed fetch or build ends in ShowError.
 */
#include "screens/flow/ui_new_season_manager.h"

#include <fmt/format.h>

#include "career/career.h"
#include "career/cloud/cloud_data_helper.h"
#include "engine/assets/localisation.h"
#include "engine/core/strings.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/analytics/event_tracking.h"
#include "framework/boot/zp_api.h"
#include "framework/bundles/zp_asset_bundles.h"
#include "framework/identity/user_identity.h"
#include "framework/settings/zp_settings.h"
#include "framework/updates/zp_app_updates.h"
#include "screens/flow/team_name.h"
#include "screens/flow/ui_main_menu_manager.h"
#include "uikit/back_action.h"
#include "uikit/layout/ui_standard_background.h"

namespace pitwall {
namespace {

using ZP::Settings::API::zpSettings;

/// The bundle that every track needs.
constexpr std::string_view kSharedBundle = "shared";

// A setting that is not a number counts as 0, the same as one that is not there.
int LevelTracksIncluded() { return ParseNumber<int>(zpSettings::GetVariable("levelTracksIncluded", "0")).value_or(0); }

}  // namespace

// A row

void UIChampionshipRow::Describe(TypeInfo& type) {
  type.Field("txtLevel", &UIChampionshipRow::txtLevel);
  type.Field("txtName", &UIChampionshipRow::txtName);
  type.Field("txtLevelUp", &UIChampionshipRow::txtLevelUp);
  type.Field("imgLogo", &UIChampionshipRow::imgLogo);
  type.Field("rootButtons", &UIChampionshipRow::rootButtons);
  type.Field("rootLocked", &UIChampionshipRow::rootLocked);
  type.Action("ClickStart", &UIChampionshipRow::ClickStart);
}

void UIChampionshipRow::ClickStart() {
  // The row only carries its championship and level; the screen does the work, and without a
  // screen the click does nothing.
  if (auto* screen = Find<UINewSeasonManager>()) screen->StartSeason(*this);
}

// The screen

void UINewSeasonManager::Describe(TypeInfo& type) {
  type.Field("row0", &UINewSeasonManager::row0);
  type.Field("uiRoot", &UINewSeasonManager::uiRoot);
  type.Field("uiLoadTracks", &UINewSeasonManager::uiLoadTracks);
  type.Field("uiErrorRoot", &UINewSeasonManager::uiErrorRoot);
  type.Field("uiConfigRoot", &UINewSeasonManager::uiConfigRoot);
  type.Field("uiNoChampionships", &UINewSeasonManager::uiNoChampionships);
  type.Field("imgProgress", &UINewSeasonManager::imgProgress);
  type.Field("textTeamName", &UINewSeasonManager::textTeamName);
  type.Field("textError", &UINewSeasonManager::textError);
  type.Action("ClickStartSeason", &UINewSeasonManager::ClickStartSeason);
  type.Action("OnUpdateTeamName", &UINewSeasonManager::OnUpdateTeamName);
  type.Action("ClickRetry", &UINewSeasonManager::ClickRetry);
  type.Action("ClickCancel", &UINewSeasonManager::ClickCancel);
}

void UINewSeasonManager::OnCreate() {
  _standardUI = Find<UIStandardBackground>();
  EventTracking::NotifyOpenChampionshipSelection();
}

std::int64_t UINewSeasonManager::GetPlayerLevel() { return ManagementData::Player().level; }

Routine UINewSeasonManager::Prepare() {
  if (!zpUserIdentity::IsAuthenticated()) {
    // Set before the scene changes, since the next main menu reads it: a silent sign-in that fails
    // there then stays on the sign-in section.
    Slot<UIMainMenuManager::Requests>().forceAuthentication = true;
    Slot<Scenes>().Load("main_menu");
    co_return;
  }
  _levelIncludedInBuild = LevelTracksIncluded();
  uiRoot->SetActive(false);
  uiErrorRoot->SetActive(false);
  uiConfigRoot->SetActive(false);
  uiLoadTracks->SetActive(false);
  textTeamName->maxLength = kMaxTeamNameLength;
  if (!Zephron::ZpApi::IsFirstSession()) textTeamName->SetValue(ManagementData::Player().teamName);
  if (_standardUI) _standardUI->ShowLoadingUI(Translate("Loading championships"), UIStandardBackground::kDownloading);

  // A failed check also counts as an answer and leaves updateRequired false, so only a definite
  // demand for an update keeps the player from the list.
  bool answered = false, updateRequired = false;
  zpAppUpdates::CheckForUpdates(Bind([&](UpdateStatus status) {
                                  updateRequired = status == UpdateStatus::UpdateRequired;
                                  answered = true;
                                }),
                                Bind([&](const std::string&) { answered = true; }));
  co_await Until([&] { return answered; });
  if (updateRequired) {
    Slot<Scenes>().Load("app-update");
    co_return;
  }

  SeasonData::FetchChampionships(Bind([this](const std::vector<ChampionshipInfo>& list) {
                                   championships = list;
                                   // The rows are filled while uiRoot is still hidden, so the bare
                                   // template is not seen.
                                   PopulateList();
                                   if (_standardUI) _standardUI->HideLoadingUI();
                                   uiRoot->SetActive(true);
                                 }),
                                 Bind([this](const DataError& error) {
                                   championships.reset();
                                   ShowError(fmt::format(" [{}]", error.errorID));
                                   EventTracking::TrackDebug(fmt::format("NChamp-{}", error.errorID), error.errorID);
                                 }));
}

void UINewSeasonManager::Update() {
  // Back leaves for the menu, but not while the season is being built or its tracks fetched.
  const bool choosing =
      uiRoot->IsActiveInHierarchy() || uiErrorRoot->IsActiveInHierarchy() || uiConfigRoot->IsActiveInHierarchy();
  if (choosing && WasBackPressed()) ClickCancel();
}

// The list

void UINewSeasonManager::ClearList() {
  // Keeps row0, because PopulateList makes the other rows as copies of it.
  Object* list = row0->GetObject().Parent();
  for (Object* row : list->Children()) {
    if (row != &row0->GetObject()) row->Destroy();
  }
}

void UINewSeasonManager::PopulateList() {
  ClearList();
  Object& templateRow = row0->GetObject();
  bool filledTemplate = false;
  for (const ChampionshipInfo& championship : championships.value_or(std::vector<ChampionshipInfo>{})) {
    // Data made for a newer app is left out: with app data version 4, a championship of version 5
    // gets no row.
    if (championship.dataVersion > GetAppDataVersion()) continue;
    UIChampionshipRow* row = row0;
    // std::exchange gives the old value, false only the first time, so the first championship
    // fills row0 itself and later ones fill copies. Three championships make row0 and two copies.
    // A copy starts with the contents of row0, which FillRow then overwrites.
    if (std::exchange(filledTemplate, true)) row = templateRow.Copy(templateRow.Parent()).Get<UIChampionshipRow>();
    FillRow(*row, championship);
  }
  // With nothing to offer, the template would show a championship that is not there.
  templateRow.SetActive(filledTemplate);
  if (uiNoChampionships) uiNoChampionships->SetActive(!filledTemplate);
}

void UINewSeasonManager::FillRow(UIChampionshipRow& row, const ChampionshipInfo& championship) const {
  row.info = championship;
  row.requiredLevel = championship.requiredLevel;
  row.txtLevel->SetText(fmt::format("{} {}", Translate("LEVEL"), row.requiredLevel));
  row.txtName->SetText(championship.name);
  // For a player at level 3, a row that requires 4 is locked, one that requires 3 is open and
  // marked as raising the level, and one that requires 2 is open without the mark.
  const bool locked = GetPlayerLevel() < row.requiredLevel;
  // Only a title at the player's own level raises it.
  if (row.txtLevelUp) row.txtLevelUp->GetObject().SetActive(GetPlayerLevel() == row.requiredLevel);
  row.rootButtons->SetActive(!locked);
  row.rootLocked->SetActive(locked);
}

// Starting

void UINewSeasonManager::StartSeason(UIChampionshipRow& row) {
  // The event gets the row's position among its siblings, counted from 0.
  const auto& siblings = row.GetObject().Parent()->Children();
  EventTracking::NotifySelectChampionship(
      static_cast<int>(std::ranges::find(siblings, &row.GetObject()) - siblings.begin()));
  uiRoot->SetActive(false);
  if (_standardUI) _standardUI->ShowLoadingUI(Translate("Preparing season"), UIStandardBackground::kDownloading);
  // The level is captured by value, so the answer does not depend on the row still being there.
  ManagementData::Season().FetchChampionshipData(
      row.info, Bind([this, level = row.requiredLevel](const std::string& json) { OnSeasonDefinition(level, json); }),
      Bind([this](const DataError&) { ShowError(""); }));
}

void UINewSeasonManager::OnSeasonDefinition(int requiredLevel, const std::string& json) {
  SeasonData& season = ManagementData::Season();
  // The old season goes before the new one is read, so nothing of it can mix in. From here on it
  // is gone, even when InitSeasonData fails and the error shows.
  season.ClearSeasonData();
  ManagementData::CacheChangeOf(season);
  season.InitSeasonData(json, Bind([this, requiredLevel, &season](const std::string&) {
                          ManagementData::CacheChangeOf(season);
                          ManagementData::UpdateSeasonLogic();
                          // Set before everything is cached, so that it is stored together with
                          // the season it belongs to. It follows the same rule as the mark in the
                          // row.
                          ManagementData::Player().winIsLevelUp = requiredLevel == GetPlayerLevel();
                          // A commit of the turn before may still run; the new season must not wait for it.
                          ManagementData::CacheAllAtOnce();
                          StartRoutine(PreloadTracks());
                        }),
                        Bind([this](const DataError&) { ShowError(""); }));
}

void UINewSeasonManager::ShowError(const std::string& suffix) {
  if (_standardUI) _standardUI->HideLoadingUI();
  // The suffix is added to the text already on the screen, and an empty one leaves that text
  // alone.
  if (!suffix.empty()) textError->SetText(textError->GetText() + suffix);
  uiErrorRoot->SetActive(true);
}

// Tracks

Routine UINewSeasonManager::PreloadTracks() {
  // With tracks for levels up to 3 in the build, a player at level 3 goes straight to the team's
  // name, while one at level 4 waits for the bundles.
  if (_levelIncludedInBuild >= GetPlayerLevel() || zpSettings::HasBuildFlag("noTrackCaching")) {
    if (_standardUI) _standardUI->HideLoadingUI();
    uiConfigRoot->SetActive(true);
    co_return;
  }
  uiLoadTracks->SetActive(true);
  uiRoot->SetActive(false);
  if (_standardUI) _standardUI->HideLoadingUI();
  // Lets the frame finish, so the progress screen can appear before the loading starts.
  co_await EndOfFrame();

  const std::vector<RaceInfo>& races = ManagementData::Season().GetAllRaces();
  _completed = 0;
  // The extra step is the shared bundle: 20 races make 21 steps.
  _nrOfRaces = static_cast<float>(races.size() + 1);
  // Cleared before the first load; any later, it would throw away bundles just fetched for this
  // season.
  zpAssetBundles::ClearCache();
  co_await TryLoadBundle(std::string(kSharedBundle));
  ++_completed;
  for (const RaceInfo& race : races) {
    co_await TryLoadBundle(race.trackID);
    // TryLoadBundle does not report a failure, so a track counts as done whether it was loaded,
    // skipped or failed. The bar still fills and the player can go on.
    ++_completed;
  }
  UpdateProgressIndicator(imgProgress, _completed, _nrOfRaces, 0);
  uiLoadTracks->SetActive(false);
  uiConfigRoot->SetActive(true);
}

// The name is taken by value, so the routine has its own string for as long as it waits.
Routine UINewSeasonManager::TryLoadBundle(std::string trackID) {
  // A race without a track, or a track whose scene can already be loaded, needs no bundle.
  if (trackID.empty() || Slot<Scenes>().CanLoad(trackID)) co_return;
  // The app's own copy first. What it lacks is downloaded into the bundle cache, from which the race loads it later,
  // also offline.
  enum class Outcome { Loading, Loaded, Failed };
  // Shared with the callbacks, so an answer that comes after this routine has ended still has a
  // valid place to write to.
  auto outcome = std::make_shared<Outcome>(Outcome::Loading);
  const auto loaded = [outcome](const std::shared_ptr<AssetBundle>& bundle) {
    // Only getting hold of the bundle matters here, so its memory is given back at once.
    bundle->Unload();
    *outcome = Outcome::Loaded;
  };
  const auto failed = [outcome](const std::string&) { *outcome = Outcome::Failed; };
  // The outcome is reset in each round. Otherwise the failure of the app's copy would end the wait
  // for the download before it began.
  for (const bool remote : {false, true}) {
    *outcome = Outcome::Loading;
    _currentBundleProgress = remote ? zpAssetBundles::LoadRemoteBundle(ToLower(trackID), loaded, failed)
                                    : zpAssetBundles::LoadLocalBundle(ToLower(trackID), loaded, failed);
    while (*outcome == Outcome::Loading) {
      // The part loaded so far moves the bar between two finished steps.
      UpdateProgressIndicator(imgProgress, _completed, _nrOfRaces, _currentBundleProgress->GetProgress());
      co_await NextFrame();
    }
    if (*outcome == Outcome::Loaded) break;
    LogWarning("The bundle \"{}\" did not load {}", trackID, remote ? "from the server" : "from the app");
  }
  _currentBundleProgress.reset();
}

void UINewSeasonManager::UpdateProgressIndicator(Image* bar, float completed, float total, float itemProgress) {
  if (!bar || total <= 0) return;
  // With 5 of 21 steps done and the next one half loaded, the bar stands at 5.5 / 21, about 0.26.
  bar->fillAmount = std::clamp((completed + itemProgress) / total, 0.0f, 1.0f);
}

// The team's name

void UINewSeasonManager::OnUpdateTeamName() {
  ManagementData::Player().teamName = CleanTeamName(textTeamName->Value());
  // The cleaned name goes back into the field, so the player sees what is kept.
  textTeamName->SetValue(ManagementData::Player().teamName);
}

void UINewSeasonManager::ClickStartSeason() {
  EventTracking::NotifyStartSeason();
  // Reads the field once more, so the name is current before it is cached and sent on below.
  OnUpdateTeamName();
  ManagementData::CacheAllAtOnce();
  // The result is ignored: "sync" loads whether or not the name could be updated.
  CloudDataHelper::UpdatePlayerName(ManagementData::Player().teamName, [](bool) { Slot<Scenes>().Load("sync"); }, true);
}

// Starts the whole scene over, not just the step that failed.
void UINewSeasonManager::ClickRetry() { Slot<Scenes>().Load(Slot<Scenes>().Current()); }

void UINewSeasonManager::ClickCancel() { Slot<Scenes>().Load("main_menu"); }

}  // namespace pitwall
