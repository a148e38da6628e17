#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace pitwall {

class UIStandardBackground;
struct DataError;

/// The gate in front of the hub: signs in, brings the local and the backend's career in step, and opens the hub, or
/// says why it cannot.
class UISyncManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Lives for the run of the app.
  struct AdSkips {
    /// The hub entries still to be made without a scene ad; -1 until the first sync scene decides.
    int skipAds = -1;
  };

  Ref<Text> txtError;
  /// The error text and the retry button.
  Ref<Object> rootError;
  /// The error's title: no connection, unless the save on this device was damaged.
  Ref<Text> txtTitle;

  void Sync();
  void ClickRetry() { Sync(); }
  void ContinueToManagement();
  void ShowError(const std::string& msg, const std::string& title = {});

 private:
  void Start() override;
  void Update() override;
  Routine SyncProcess();
  void OnSyncFailed(const DataError& error);
  /// Sends the player to the main menu, which keeps its sign-in open until someone is signed in.
  void SignInFirst();

  Ref<UIStandardBackground> _standardBg;
};

}  // namespace pitwall
