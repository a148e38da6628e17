#include "screens/flow/ui_sync_manager.h"

#include <fmt/format.h>

#include "ads/zp_ads.h"
#include "career/cloud/cloud_data_helper.h"
#include "career/groups/player_data.h"
#include "career/management_data.h"
#include "engine/assets/localisation.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/analytics/event_tracking.h"
#include "framework/boot/zp_api.h"
#include "framework/identity/user_identity.h"
#include "framework/settings/zp_settings.h"
#include "screens/flow/ui_main_menu_manager.h"
#include "services/backend/backend_client.h"
#include "uikit/back_action.h"
#include "uikit/layout/ui_standard_background.h"

namespace pitwall {
namespace {

using Integrity = ManagementData::DataIntegrityState;

/// The code of the analytics event of a failed sign-in.
constexpr int kSignInFailedCode = 150;

std::string ConnectionError(int errorID) {
  return fmt::format("{} ({}). {}", Translate("Cant connct to server"), errorID, Translate("Please connect internet"));
}

/// The term that says in a line why the server could not be used, when the game knows; else empty.
const char* ProblemTerm(ServerProblem problem) {
  switch (problem) {
    case ServerProblem::kUntrustedCertificate:
      return "Server certificate untrusted";
    case ServerProblem::kOtherServersCertificate:
      return "Server certificate of another";
    case ServerProblem::kRefused:
      return "Server refused";
    case ServerProblem::kTimedOut:
      return "Server timed out";
    case ServerProblem::kUnknownApp:
      return "Server unknown app";
    case ServerProblem::kNone:
      break;
  }
  return "";
}

}  // namespace

void UISyncManager::Describe(TypeInfo& type) {
  type.Field("txtError", &UISyncManager::txtError);
  type.Field("rootError", &UISyncManager::rootError);
  type.Field("txtTitle", &UISyncManager::txtTitle);
  type.Action("ClickRetry", &UISyncManager::ClickRetry);
}

void UISyncManager::Start() {
  _standardBg = Find<UIStandardBackground>();
  // A new player comes into the hub twice before the first ad.
  if (int& skipAds = Slot<AdSkips>().skipAds; skipAds == -1) {
    skipAds = Zephron::ZpApi::IsFirstSession() ? 2 : ZP::Settings::API::zpSettings::HasBuildFlag("skipFirstAd") ? 1 : 0;
  }
  Sync();
}

void UISyncManager::Update() {
  // While it syncs there is no way back; from the error the player may leave for the menu.
  if (rootError->IsActiveInHierarchy() && WasBackPressed()) Slot<Scenes>().Load("main_menu");
}

void UISyncManager::Sync() {
  rootError->SetActive(false);
  const char* term = ManagementData::IsDataLoaded()     ? "Saving your progress"
                     : Zephron::ZpApi::IsFirstSession() ? "Starting career"
                                                        : "Loading";
  if (_standardBg) _standardBg->ShowLoadingUI(Translate(term), 0);
  CloudDataHelper::Authenticate(
      Bind([this](const std::string&) { StartRoutine(SyncProcess()); }), Bind([this](const BackendFailure& failure) {
        EventTracking::TrackDebug(fmt::format("AF-{}-{}", failure.reasonCode, zpUserIdentity::lastProvider()),
                                  kSignInFailedCode);
        StartRoutine(SyncProcess());
      }));
}

Routine UISyncManager::SyncProcess() {
  co_await EndOfFrame();
  ManagementData::SyncAll(Bind(&UISyncManager::ContinueToManagement), Bind(&UISyncManager::OnSyncFailed));
}

void UISyncManager::OnSyncFailed(const DataError& error) {
  const bool valid = ManagementData::GetDataIntegrity() == Integrity::VALID;
  if (!valid && ManagementData::WasSaveDamaged()) {
    return ShowError(fmt::format("{} ({})", Translate("Save damaged offline"), error.errorID),
                     Translate("Save damaged offline title"));
  }
  if (!valid) return ShowError(ConnectionError(error.errorID));
  if (ManagementData::IsDataLoaded()) return ContinueToManagement();
  if (!ManagementData::HasCache()) {
    // With nobody signed in the backend had no career to give, however good the connection: the menu signs in.
    if (!zpUserIdentity::IsAuthenticated()) return SignInFirst();
    return ShowError(Translate("Start requires connection"));
  }
  // A cache that cannot be read is set aside and marks the career for fetching: then only the backend can help.
  if (!ManagementData::ResetFromCache()) {
    return ShowError(fmt::format("{} ({})", Translate("Save damaged offline"), error.errorID),
                     Translate("Save damaged offline title"));
  }
  ContinueToManagement();
}

void UISyncManager::SignInFirst() {
  Slot<UIMainMenuManager::Requests>().forceAuthentication = true;
  Slot<Scenes>().Load("main_menu");
}

void UISyncManager::ContinueToManagement() {
  int& skipAds = Slot<AdSkips>().skipAds;
  if (skipAds <= 0 && ManagementData::Player().AreAdsEnabled()) {
    return ZP::Ads::API::zpAds::ShowSceneAd("main-management", true);
  }
  if (skipAds > 0) --skipAds;
  Slot<Scenes>().Load("main-management");
}

void UISyncManager::ShowError(const std::string& msg, const std::string& title) {
  if (_standardBg) _standardBg->HideLoadingUI();
  if (txtTitle) txtTitle->SetText(title.empty() ? Translate("No connection") : title);
  const char* problem = ProblemTerm(Slot<BackendClient>().LastProblem());
  txtError->SetText(*problem ? fmt::format("{}\n{}", msg, Translate(problem)) : msg);
  rootError->SetActive(true);
}

}  // namespace pitwall
