/*
 * Drives the panels around a session: start, speed and pause controls, the end of qualifying and
 * of the race, a button tutorial and a frame rate readout. The components don't call each other.
 * The first three find the RaceManager among their parents, poll it every frame to decide what is
 * shown, and pass clicks back to it. The tutorial keeps its state in the preferences, and the
 * readout depends on time alone.
 */
#include "race/view/session_panels.h"

#include <fmt/format.h>

#include "engine/assets/localisation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "race/bridge/management_data_bridge.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/race_manager.h"
#include "race/view/cameras.h"
#include "uikit/back_action.h"
#include "uikit/ui_util.h"

namespace pitwall {

// ---- Start buttons, speed and pause

void UIRaceHud::Describe(TypeInfo& type) {
  type.Field("buttonStartQuali", &UIRaceHud::buttonStartQuali);
  type.Field("buttonStartRace", &UIRaceHud::buttonStartRace);
  type.Field("rootPaused", &UIRaceHud::rootPaused);
  type.Field("speedButtons", &UIRaceHud::speedButtons);
  type.Field("txtClock", &UIRaceHud::txtClock);
  type.Field("rootQualiClock", &UIRaceHud::rootQualiClock);
  type.Action("StartQuali", &UIRaceHud::StartQuali);
  type.Action("StartRace", &UIRaceHud::StartRace);
  type.Action("ClickMenu", &UIRaceHud::ClickMenu);
  type.Action("SelectGameSpeed", &UIRaceHud::SelectGameSpeed);
  type.Action("ResumeRace", &UIRaceHud::ResumeRace);
  type.Action("QuitRace", &UIRaceHud::QuitRace);
}

void UIRaceHud::StartQuali() {
  if (_manager) _manager->StartQuali();
}
void UIRaceHud::StartRace() {
  if (_manager) _manager->StartRace();
}
void UIRaceHud::ClickMenu() {
  if (_manager) _manager->ClickMenu();
}
void UIRaceHud::SelectGameSpeed(int index) {
  if (_manager) _manager->SelectGameSpeed(index);
}
void UIRaceHud::ResumeRace() {
  if (_manager) _manager->ResumeRace();
}
void UIRaceHud::QuitRace() {
  if (_manager) _manager->QuitRace();
}

void UIRaceHud::OnCreate() { _manager = GetObject().GetInParents<RaceManager>(); }

void UIRaceHud::Update() {
  if (!_manager) return;
  // Back, or Escape, works the pause button: it opens and closes the pause panel, and either way the game stands still.
  if (WasBackPressed()) ClickMenu();
  if (buttonStartQuali) buttonStartQuali->SetActive(_manager->CanStartQuali());
  if (buttonStartRace) buttonStartRace->SetActive(_manager->CanStartRace());
  if (rootPaused) rootPaused->SetActive(_manager->menuOpen);
  // A button's place in the list is the speed index it stands for, so the list must follow the
  // manager's numbering. Empty entries are skipped but still hold their place.
  for (int i = 0; i < static_cast<int>(speedButtons.size()); ++i) {
    Button* button = speedButtons[i];
    if (!button) continue;
    const bool on = i == _manager->gameSpeed;
    button->fill = on ? UIUtil::green : kClear;
    button->fillTo.reset();
    button->color = on ? UIUtil::black : UIUtil::white;
  }
  const bool quali = _manager->InQualiMode();
  if (rootQualiClock) rootQualiClock->SetActive(quali);
  if (txtClock) txtClock->GetObject().SetActive(!quali);
  // The lap count replaces the qualifying clock and follows the leading car. Its lap is capped, so
  // a leader on lap 13 of 12 reads 12/12; with no cars it reads 0/0.
  if (txtClock && !quali) {
    const std::vector<RacingAI*> order = _manager->GetCarsByRacePosition();
    const int laps = order.empty() ? 0 : order.front()->Track().laps;
    const int lap = order.empty() ? 0 : std::min(order.front()->lap, laps);
    txtClock->SetText(fmt::format("{} {}/{}", Translate("LAP"), lap, laps));
  }
}

// ---- End of qualifying

void UIQualiOverlayManager::Describe(TypeInfo& type) {
  type.Field("qualiDoneUI", &UIQualiOverlayManager::qualiDoneUI);
  type.Action("ClickEndQuali", &UIQualiOverlayManager::ClickEndQuali);
}

void UIQualiOverlayManager::Start() {
  _manager = GetObject().GetInParents<RaceManager>();
  _cams = Find<UICameraBar>();
  if (qualiDoneUI) qualiDoneUI->SetActive(false);
  // Outside qualifying the component removes itself, which is why Update can use _manager without
  // a test.
  if (!_manager || !_manager->InQualiMode()) Destroy();
}

void UIQualiOverlayManager::Update() {
  if (!_manager->IsQualiDone()) return;
  // The bar is hidden while the fly-by runs, so it is looked for when needed.
  if (!_cams) _cams = Find<UICameraBar>();
  // Repeated every frame once qualifying is done, so the timing view comes back if another camera
  // is picked. The comparison avoids a click when it is already selected.
  if (_cams && _cams->GetSelected() != UICameraBar::kTimingView) _cams->ClickCam(UICameraBar::kTimingView);
  if (qualiDoneUI) qualiDoneUI->SetActive(true);
}

void UIQualiOverlayManager::ClickEndQuali() {
  // The click is checked again here, so a button triggered early can't end the session. Without a
  // bridge the result is not reported, but the race is loaded all the same.
  if (!_manager || !_manager->IsQualiDone()) return;
  if (auto* bridge = Find<ManagementDataBridge>()) bridge->OnQualificationComplete();
  _manager->LoadRace();
}

// ---- End of the race

void UIRaceFinished::Describe(TypeInfo& type) {
  type.Field("raceDoneUI", &UIRaceFinished::raceDoneUI);
  type.Action("ClickEndRace", &UIRaceFinished::ClickEndRace);
}

void UIRaceFinished::Start() {
  _manager = GetObject().GetInParents<RaceManager>();
  _cams = Find<UICameraBar>();
  if (raceDoneUI) raceDoneUI->SetActive(false);
}

// Does nothing until the race is finished, then holds the done panel open and the timing view
// selected on every frame.
void UIRaceFinished::Update() {
  if (!_manager || !_manager->IsRaceFinished()) return;
  if (raceDoneUI) raceDoneUI->SetActive(true);
  if (!_cams) _cams = Find<UICameraBar>();
  if (_cams && _cams->GetSelected() != UICameraBar::kTimingView) _cams->ClickCam(UICameraBar::kTimingView);
}

void UIRaceFinished::ClickEndRace() {
  if (_manager) _manager->CompleteRaceBackToManager();
}

// ---- Tutorial

void UIQualiTutor::Describe(TypeInfo& type) {
  type.Field("buttonOrders", &UIQualiTutor::buttonOrders);
  type.Field("buttonQualify", &UIQualiTutor::buttonQualify);
  type.Field("buttonSwap", &UIQualiTutor::buttonSwap);
  type.Action("TutorClick", &UIQualiTutor::TutorClick);
}

void UIQualiTutor::Start() {
  // Phases 0 to 4 are the steps and -1 means done. Only the finished state is ever saved, so a
  // tutorial left halfway starts again at the first step.
  _phase = Slot<Preferences>().GetInt(kDoneKey, 0);
  UpdateHighlight();
}

Animation* UIQualiTutor::HighlightOf(Button* button) { return button ? button->GetObject().Get<Animation>() : nullptr; }

void UIQualiTutor::UpdateHighlight() {
  // All three highlights are stopped first, so at most one plays afterwards. In phase -1 no button
  // matches, current stays null and none plays.
  for (Button* button : {buttonOrders.Get(), buttonQualify.Get(), buttonSwap.Get()}) {
    if (Animation* highlight = HighlightOf(button)) {
      highlight->Rewind();
      highlight->Stop();
    }
  }
  Button* current = nullptr;
  if (_phase == 0 || _phase == 3) current = buttonOrders;
  if (_phase == 1 || _phase == 4) current = buttonQualify;
  if (_phase == 2) current = buttonSwap;
  if (Animation* highlight = HighlightOf(current)) highlight->Play();
}

void UIQualiTutor::TutorClick(Button* button) {
  if (_phase < 0) return;
  static constexpr int kSteps = 5;
  // The order in which the buttons must be clicked; it has to agree with the phases in
  // UpdateHighlight. In phase 2 only buttonSwap moves on to 3, and any other button leaves the
  // phase as it is. The fifth correct click stores -1, after which clicks are ignored.
  Button* const expected[kSteps] = {buttonOrders, buttonQualify, buttonSwap, buttonOrders, buttonQualify};
  if (_phase < kSteps && button && button == expected[_phase]) {
    ++_phase;
    if (_phase == kSteps) {
      _phase = -1;
      Slot<Preferences>().SetInt(kDoneKey, -1);
      Slot<Preferences>().Save();
    }
  }
  UpdateHighlight();
}

// ---- Frame rate

void FPSHud::Describe(TypeInfo& type) { type.Field("updateInterval", &FPSHud::updateInterval); }

void FPSHud::Start() {
  txtFPS = GetObject().Get<Text>();
  if (!txtFPS) {
    LogError("UtilityFramesPerSecond needs a Text component!");
    // Disabled so that Update, which uses txtFPS without a test, does not run without it.
    SetEnabled(false);
    return;
  }
  timeleft = updateInterval;
}

void FPSHud::Update() {
  const float dt = Time::RealDelta();
  timeleft -= dt;
  // Adds up one rate per frame, and the text shows their mean: at time scale 1, frames of 0.02 and
  // 0.025 seconds add 50 and 40 and show 45.00. The test avoids a division by zero.
  if (dt > 0) accum += Time::Scale() / dt;
  ++frames;
  if (timeleft > 0) return;
  txtFPS->SetText(fmt::format("{:.2f} FPS", frames > 0 ? accum / frames : 0));
  // Each interval starts from nothing, so the figure covers only the frames since the last text
  // change.
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}

}  // namespace pitwall
