#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace pitwall::ZP::Ads::Behaviours {

class BillboardAdProvider;

enum class ShowBillboard { Start, Manual, Delay, Distance };

/// An ad placement in a 3D scene. When it is due, the providers below its child "Providers" try to fill it, the
/// highest price first. A billboard that nobody fills keeps its own artwork.
class BillboardAd : public Component {
 public:
  static void Describe(TypeInfo& type);

  ShowBillboard showMode = ShowBillboard::Start;
  /// Seconds of game time, in Delay mode.
  float delay = 1;
  /// The camera distance at which Distance mode loads.
  float distance = 50;
  /// Loading refuses an empty placement.
  std::string placementTag = "billboard";
  /// Settings for the providers.
  bool staticObject = true;
  bool allowVideo = true;
  bool allowInteraction = true;
  /// For the scene editor; nothing reads it at run time.
  bool enableAfterAlign = true;
  /// Shown while loading.
  Ref<Object> loadingOverlay;
  /// Shown over a filled placement whose provider requires an ad label.
  Ref<Object> adLabelOverlay;
  Event OnStart;
  Event OnLoading;
  Event OnAdReady;
  /// Nobody filled it, the placement is unnamed or it has no "Providers".
  Event OnAdFailed;

  /// Loads once, whatever the mode; later calls do nothing.
  void LoadBillboard();
  /// The child "Providers", or null.
  Object* GetRootProviders() const;
  /// In the order in which they are tried.
  const std::vector<BillboardAdProvider*>& Providers() const { return providers; }

 private:
  void OnCreate() override;
  void Start() override;
  Routine StartRoutine();
  Routine LoadBillboardRoutine();
  void AddToList(BillboardAdProvider& provider, int cpm, std::vector<int>& cpmMap);

  Ref<Object> rootProviders;
  std::vector<BillboardAdProvider*> providers;
  bool _loadCalled = false;
};

/// Lets a scene wait until its billboards have filled or failed, for `timeOut` seconds of game time at most.
class WaitBillboardAds : public Component {
 public:
  static void Describe(TypeInfo& type);

  float timeOut = 8;
  /// Empty for every billboard in the scene.
  std::vector<Ref<BillboardAd>> billboards;
  Event OnStart;
  Event OnReady;

  void OnCompleted() { ++readyCount; }
  void TriggerReady() { OnReady.Invoke(); }

 private:
  void OnCreate() override;
  void Start() override;
  Routine Wait();

  int readyCount = 0;
};

}  // namespace pitwall::ZP::Ads::Behaviours
