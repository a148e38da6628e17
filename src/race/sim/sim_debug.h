#pragma once

#include "engine/scene/component.h"

namespace pitwall {

/// Settings for trying a track out. Optional in a track scene.
class SimDebug : public Component {
 public:
  static void Describe(TypeInfo& type);

  bool debugEnabled = false;
  bool skipQuali = false;
  int testTrackEdge = 0;
  int testTeamCount = 10;
  bool forceConstantDriverPerformance = false;
  /// Replaces the track's laps when above 0 and `debugEnabled`.
  int overrideLaps = 0;

  bool SettSkipQuali() const { return false; }
  bool SettConstantDriverPerformance() const { return false; }
  int SettTestTeamCount() const { return testTeamCount; }

 private:
  void OnCreate() override;
};

}  // namespace pitwall
