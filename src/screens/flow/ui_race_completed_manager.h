#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pitwall {

struct DriverInfo;
struct RaceObjective;

/// The podium after a race. Before anything shows it closes the career's turn: points, the race's economy, the turn
/// counter and the end-of-turn checks, all cached at once, so that leaving the app here neither loses nor repeats it.
class UIRaceCompletedManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> tDriver1;
  Ref<Text> tDriver2;
  Ref<Text> tDriver3;
  Ref<Image> iTeamColor1;
  Ref<Image> iTeamColor2;
  Ref<Image> iTeamColor3;
  /// Each carries a `UIBindIcon`.
  Ref<Image> iIcon1;
  Ref<Image> iIcon2;
  Ref<Image> iIcon3;
  /// Rich text.
  Ref<Text> tObjectivesOutcome;

  void ProcessRaceResult();
  void BindUI(const DriverInfo* p1, const DriverInfo* p2, const DriverInfo* p3, const RaceObjective& objective);
  static void SetIcon(Image& img, const DriverInfo& di);
  void ClickContinue();

 private:
  void OnCreate() override;
  void Update() override;
};

}  // namespace pitwall
