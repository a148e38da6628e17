#pragma once

#include "engine/scene/component.h"

namespace pitwall {

/// The loading scene between the hub and a race weekend: prepares the career's next race and has the scene's bundle
/// loader bring in its track.
class UIStartRaceManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Prepares the race again and repeats the download.
  void Retry();
  /// Back to the hub, with the career as it was.
  void Cancel();
  void GotoAppUpdate();

 private:
  void Start() override { StartRoutine(LoadRace()); }
  void Update() override;
  Routine LoadRace();
  /// Anywhere but to the track.
  void Leave(const char* scene);

  bool _left = false;
};

}  // namespace pitwall
