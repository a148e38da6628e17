#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "race/view/orders.h"

namespace pitwall {

class DriverAI;
class RaceManager;

/// One completed qualifying lap of the set-up panel's list.
class UIQualiLapRow : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> txtTime, txtWings, txtGears;
  Ref<Widget> imgBg;
};

/// Wings, gear ratios and tyres of the selected car. In qualifying it sends the car out on a run; before the race it
/// adjusts the car on the grid. It lists the car's qualifying laps with the set-up of each.
class UISetupDetails : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<UIOptionBar> tireSelection;
  Ref<Slider> sliderWings, sliderGears;
  Ref<Text> labelWings, labelGears, labelConfirmButton;
  std::vector<Ref<UIQualiLapRow>> laps;

  void ShowUI();
  bool IsOpen() const { return GetObject().IsActive(); }
  void ClickConfirm();
  void ClickCancel() { Close(); }
  void Close() { GetObject().SetActive(false); }
  void SetPitstop(bool isOn, bool initTiresFromCurrentRace);
  void NotifyShow(bool /*show*/) {}

 private:
  void OnCreate() override;
  void Update() override;

  DriverAI* _driver = nullptr;
  RaceManager* _manager = nullptr;
};

}  // namespace pitwall
