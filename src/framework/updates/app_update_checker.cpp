/*
 * Runs the update check from a scene and tells its listeners the outcome. Start or a scene action
 * leads to CheckForUpdates, which either sends a request through zpAppUpdates or reports the
 * status already known. Both ways of completing end in TriggerCompleted, while a failed request
 * fires OnFailed alone. The time of the last success sits in a slot that the checkers have in
 * common.
 */
#include "framework/updates/app_update_checker.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"

namespace pitwall::ZP::AppUpdates::Behaviours {
namespace {

struct LastSuccess {
  /// 0 when there was none, or when a check has failed since.
  double realTime = 0;
};

}  // namespace

void AppUpdateChecker::Describe(TypeInfo& type) {
  type.Field("checkOnStart", &AppUpdateChecker::checkOnStart);
  type.Field("checkInterval", &AppUpdateChecker::checkInterval);
  type.Field("OnCheck", &AppUpdateChecker::OnCheck);
  type.Field("OnUpToDate", &AppUpdateChecker::OnUpToDate);
  type.Field("OnUpdateAvailable", &AppUpdateChecker::OnUpdateAvailable);
  type.Field("OnUpdateRequired", &AppUpdateChecker::OnUpdateRequired);
  type.Field("OnCompleted", &AppUpdateChecker::OnCompleted);
  type.Field("OnFailed", &AppUpdateChecker::OnFailed);
  type.Action("CheckForUpdates", &AppUpdateChecker::CheckForUpdates);
  type.Action("OpenStorePage", &AppUpdateChecker::OpenStorePage);
}

void AppUpdateChecker::Start() {
  if (checkOnStart) CheckForUpdates(false);
}

void AppUpdateChecker::CheckForUpdates(bool ignoreInterval) {
  // Fires even when the interval then spares the request.
  OnCheck.Invoke();
  // Within the interval the known status is reported again. It is Unknown while another check is
  // running, and then OnCompleted fires alone.
  if (!ignoreInterval && !IsIntervalExpired()) return TriggerCompleted(zpAppUpdates::latestUpdateStatus());

  const Ref<AppUpdateChecker> self = this;
  zpAppUpdates::CheckForUpdates(
      [self](UpdateStatus status) {
        // Stored before self is tested, so a success still counts for other checkers when this one
        // is gone.
        Slot<LastSuccess>().realTime = Time::RealNow();
        if (self) self->TriggerCompleted(status);
      },
      [self](const std::string&) {
        // Zero makes IsIntervalExpired true, so the next check sends a request without waiting.
        Slot<LastSuccess>().realTime = 0;
        if (self) self->OnFailed.Invoke();
      });
}

bool AppUpdateChecker::IsIntervalExpired() const {
  const double last = Slot<LastSuccess>().realTime;
  // With a success at 100 and an interval of 720, requests start again once the clock is past 820.
  return last <= 0 || Time::RealNow() > last + checkInterval;
}

void AppUpdateChecker::TriggerCompleted(UpdateStatus status) {
  OnCompleted.Invoke();
  if (status == UpdateStatus::LatestVersion) OnUpToDate.Invoke();
  if (status == UpdateStatus::UpdateAvailable) OnUpdateAvailable.Invoke();
  if (status == UpdateStatus::UpdateRequired) OnUpdateRequired.Invoke();
}

}  // namespace pitwall::ZP::AppUpdates::Behaviours
