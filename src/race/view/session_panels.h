#pragma once

#include <vector>

#include "engine/ui/animation.h"
#include "engine/ui/button.h"

namespace pitwall {

class RaceManager;
class UICameraBar;

/// The start buttons, the game-speed bar and the pause panel, which show what the race manager says.
class UIRaceHud : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Object> buttonStartQuali;
  Ref<Object> buttonStartRace;
  Ref<Object> rootPaused;
  /// Pause, then the three speeds.
  std::vector<Ref<Button>> speedButtons;
  /// The lap, in the race.
  Ref<Text> txtClock;
  /// What is left of qualifying, in qualifying: its text keeps itself.
  Ref<Object> rootQualiClock;

  // The buttons' commands, handed to the race manager.
  void StartQuali();
  void StartRace();
  void ClickMenu();
  void SelectGameSpeed(int index);
  void ResumeRace();
  void QuitRace();

 private:
  void OnCreate() override;
  void Update() override;

  RaceManager* _manager = nullptr;
};

/// Once qualifying is done: the timing, and the panel whose button starts the race.
class UIQualiOverlayManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Object> qualiDoneUI;

  void ClickEndQuali();

 private:
  void Start() override;
  void Update() override;

  RaceManager* _manager = nullptr;
  UICameraBar* _cams = nullptr;
};

/// Once the race is finished: the timing, and the panel whose button goes back to the career.
class UIRaceFinished : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Object> raceDoneUI;

  void ClickEndRace();

 private:
  void Start() override;
  void Update() override;

  RaceManager* _manager = nullptr;
  UICameraBar* _cams = nullptr;
};

/// On the first qualifying, points at the buttons to press in turn: orders, qualify, swap, orders, qualify.
class UIQualiTutor : public Component {
 public:
  static constexpr const char* kDoneKey = "qualiTutorDone";

  static void Describe(TypeInfo& type);

  Ref<Button> buttonOrders;
  Ref<Button> buttonQualify;
  Ref<Button> buttonSwap;

  void TutorClick(Button* button);
  void UpdateHighlight();
  int Phase() const { return _phase; }

 private:
  void Start() override;
  static Animation* HighlightOf(Button* button);

  int _phase = -1;
};

/// Frames a second, averaged over `updateInterval`, on the text of its own object.
class FPSHud : public Component {
 public:
  static void Describe(TypeInfo& type);

  float updateInterval = 0.5f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;

 private:
  void Start() override;
  void Update() override;

  Ref<Text> txtFPS;
};

}  // namespace pitwall
