#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace pitwall {

/// The tile with the next race and the race button.
class UINextRaceTile : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Button> buttonRace;
  Ref<Text> txtRaceButton;
  Ref<Text> txtLabel;
  Ref<Text> txtName;
  Ref<Text> txtTimer;
  Ref<Image> imgTrack;
  Ref<Object> uiCalendar;

  void ClickCalendar();

 private:
  void Update() override;

  std::string _shownTrack;
};

}  // namespace pitwall
