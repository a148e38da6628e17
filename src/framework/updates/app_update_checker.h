#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "framework/updates/zp_app_updates.h"

namespace pitwall::ZP::AppUpdates::Behaviours {

/// The update check for a scene. All checkers share the time of the last success, and spare each other a request.
class AppUpdateChecker : public Component {
 public:
  static void Describe(TypeInfo& type);

  bool checkOnStart = true;
  /// In real seconds.
  float checkInterval = 720;
  Event OnCheck, OnUpToDate, OnUpdateAvailable, OnUpdateRequired, OnCompleted, OnFailed;

  void CheckForUpdates(bool ignoreInterval);
  void OpenStorePage() { zpAppUpdates::OpenStorePage(); }

 private:
  void Start() override;
  bool IsIntervalExpired() const;
  void TriggerCompleted(UpdateStatus status);
};

}  // namespace pitwall::ZP::AppUpdates::Behaviours
