#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace pitwall {

class DriverAI;
class RaceAudioManager;
class RaceManager;
class RacingAI;

/// A row of options of which one is chosen; the marker sits on it and the help line explains it.
class UIOptionBar : public Component {
 public:
  static void Describe(TypeInfo& type);

  int selected = 1;
  /// Moved onto the chosen option; below it when null.
  Ref<Widget> iSelected;
  Ref<Text> tHelp;
  std::vector<Ref<Widget>> iOptions;
  /// A term for each option.
  std::vector<std::string> helpText;
  /// A term that, when set, stands for every option's help.
  std::string overrideHelp;

  void OnChangeSelection(int sel);
  void Select(int sel) { OnChangeSelection(sel); }
  void ClickItem(int sel) { OnChangeSelection(sel); }

 private:
  void Start() override { OnChangeSelection(selected); }
};

/// One order chip of a car panel.
class UIOrderBox : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> tLabel;
  Ref<Text> iIcon;
};

/// The selected car's race orders: pace, attack and defence, and a pit stop with its tyres. Before the start it
/// changes the tyres on the grid.
class UIOrderDetails : public Component {
 public:
  static constexpr const char* kPickTires = "Pick your tires.";

  static void Describe(TypeInfo& type);

  Ref<UIOptionBar> tireSelection;
  Ref<UIOptionBar> racingSelection;
  Ref<UIOptionBar> attackSelection;
  Ref<UIOptionBar> defendSelection;
  Ref<Button> bPitstopButton;
  Ref<Button> bPitstopCancelButton;
  Ref<Button> bPitstopIssuedCancelButton;

  void ShowUI();
  bool IsOpen() const { return GetObject().IsActive(); }
  void NotifyShow(bool show);
  void SetPitstop(bool isOn, bool initTiresFromCurrentRace);
  void ClickPitstop(bool isOn) { SetPitstop(isOn, true); }
  void ClickCancelIssuedPitstop();
  void ClickConfirm();
  void ClickCancel() { Close(); }
  void ClickClearAll();
  void Close();

 private:
  void OnCreate() override;
  void Update() override;

  bool _pitNow = false;
  DriverAI* _driver = nullptr;
  Ref<RacingAI> _car;
  RaceManager* _manager = nullptr;
  RaceAudioManager* _audio = nullptr;
};

}  // namespace pitwall
