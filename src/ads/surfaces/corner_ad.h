#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace pitwall::ZP::Ads::Behaviours {

/// A small layout ad in a screen corner, loaded and shown through the ads API. This platform never makes a corner ad
/// ready, so after its request the component waits for as long as it lives.
class CornerAd : public Component {
 public:
  static void Describe(TypeInfo& type);

  bool loadOnStart = true;
  bool showOnStart = true;
  bool closeOnDestroy = true;
  Event OnLoad;
  Event OnLoadComplete;
  Event OnShow;
  Event OnFail;

  void ShowAd();
  void CloseAd();
  void TriggerLoad() { OnLoad.Invoke(); }
  void TriggerLoadComplete() { OnLoadComplete.Invoke(); }
  void TriggerShow() { OnShow.Invoke(); }
  void TriggerFail() { OnFail.Invoke(); }

 private:
  void Start() override;
  void OnDestroy() override;
  void Load(bool showWhenLoaded);
  void Show();
  Routine WaitForLoad(bool showWhenLoaded);
  Routine WaitForShow();
};

}  // namespace pitwall::ZP::Ads::Behaviours
