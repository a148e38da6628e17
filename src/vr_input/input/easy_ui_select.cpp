/*
 * Gives the interface's focus to a first control, at once or after the first controller input, and
 * can colour the controls' highlight by the kind of input in use. Start and OnEnable lead to
 * Initialise, if need be through a routine that waits for boot. Initialise decides whether to wait
 * for input and then raises _readyForUse, without which Update does nothing. Update watches for a
 * controller or mouse, ends the wait and can restore a lost focus; it stands still while VR is on.
 */
#include "vr_input/input/easy_ui_select.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"
#include "vr_input/input/control_input.h"
#include "vr_input/vr/vr_system.h"

namespace pitwall::Zephron {
namespace {

using UniversalInput::ControlInput;

// The VR system is asked for only after boot; until then this answers false, as ControllerUsed
// does.
bool IsVROn() {
  VRSystem* vr = ZpApi::IsInitDone() ? ZpApi::VR<VRSystem>() : nullptr;
  return vr && vr->IsVREnabled();
}

bool ControllerUsed() {
  ControlInput* input = ZpApi::IsInitDone() ? ControlInput::Instance() : nullptr;
  return input && input->WasControllerUsed();
}

bool IsTV() { return Settings::GetDeviceTypeHelper() == DeviceType::TV; }

}  // namespace

void EasyUiSelect::Describe(TypeInfo& type) {
  type.Field("firstSelected", &EasyUiSelect::firstSelected);
  type.Field("mode", &EasyUiSelect::mode);
  type.Field("forceImmediateOnTV", &EasyUiSelect::forceImmediateOnTV);
  type.Field("recover", &EasyUiSelect::recover);
  type.Field("horizontal", &EasyUiSelect::horizontal);
  type.Field("vertical", &EasyUiSelect::vertical);
  type.Field("submit", &EasyUiSelect::submit);
  type.Field("conditionalHighlight", &EasyUiSelect::conditionalHighlight);
  type.Field("noController", &EasyUiSelect::noController);
  type.Field("controllerUsed", &EasyUiSelect::controllerUsed);
  type.Field("vrGazing", &EasyUiSelect::vrGazing);
  type.Field("seeMouseAsController", &EasyUiSelect::seeMouseAsController);
  type.Field("assumeControllerOnTV", &EasyUiSelect::assumeControllerOnTV);
  type.Action("SetFirstSelect", &EasyUiSelect::SetFirstSelect);
  type.Action("ClearSelection", &EasyUiSelect::ClearSelection);
}

void EasyUiSelect::Start() {
  _startedOnce = true;
  if (ZpApi::IsInitDone()) {
    Initialise();
  } else {
    StartRoutine(InitWhenReady());
  }
}

void EasyUiSelect::OnEnable() {
  // An enable that comes before Start is left to Start. Later ones set up again once OnDisable has
  // raised initOnEnable.
  if (_startedOnce && initOnEnable) StartRoutine(InitWhenReady());
}

void EasyUiSelect::OnDisable() {
  initOnEnable = true;
  _readyForUse = false;
}

Routine EasyUiSelect::InitWhenReady() {
  while (!ZpApi::IsInitDone()) co_await EndOfFrame();
  Initialise();
}

void EasyUiSelect::Initialise() {
  if (conditionalHighlight) ApplyHighlight();
  // Recorded here so that Update reacts only to a controller first used after this point.
  wasControllerUsed = ControllerUsed();
  waitingForInput = false;
  // WairForControllerInputOnce waits only if no controller has been used yet,
  // WairForControllerInput on each setup.
  if ((mode == EasyUiSelectMode::WairForControllerInputOnce && !wasControllerUsed) ||
      mode == EasyUiSelectMode::WairForControllerInput) {
    waitingForInput = true;
    ClearSelection();
  }
  if (waitingForInput) {
    // On a TV, forceImmediateOnTV calls the wait off and the first control gets the focus straight
    // away.
    if (!forceImmediateOnTV || !IsTV()) {
      _readyForUse = true;
      return;
    }
    waitingForInput = false;
  }
  if (!IsVROn()) SetFirstSelect(true);
  _readyForUse = true;
}

void EasyUiSelect::ApplyHighlight() {
  const bool gazing = IsVROn() && ZpApi::Settings()->Profile().inputVRGaze;
  // The order decides: gaze in VR wins, then a moved mouse that counts as a controller, then a
  // used controller or a TV assumed to have one.
  const Color color = gazing                                                               ? vrGazing
                      : conditionalHighlight && detectedMouseInput && seeMouseAsController ? controllerUsed
                      : ControllerUsed() || (IsTV() && assumeControllerOnTV)               ? controllerUsed
                                                                                           : noController;
  // Only controls live at this moment are coloured; one that appears later is reached by the next
  // call.
  for (Control* control : FindAll<Control>()) {
    if (control->IsLive()) control->highlight = color;
  }
}

void EasyUiSelect::Update() {
  if (!_readyForUse || IsVROn()) return;
  if (conditionalHighlight) {
    const Pointer& pointer = Slot<Input>().GetPointer();
    // Each flag is raised at the first sighting, so the search through all controls runs on a
    // change and not on every frame.
    if (!wasControllerUsed && ControllerUsed()) {
      wasControllerUsed = true;
      ApplyHighlight();
    } else if (seeMouseAsController && !detectedMouseInput && !pointer.touch && pointer.movement != Vec2(0)) {
      detectedMouseInput = true;
      ApplyHighlight();
    }
  }
  ControlInput* input = ControlInput::Instance();
  if (waitingForInput) {
    // An empty name switches its check off. An axis counts as soon as it is not exactly zero.
    const bool moved = input && ((!horizontal.empty() && input->GetAxis(horizontal) != 0) ||
                                 (!vertical.empty() && input->GetAxis(vertical) != 0) ||
                                 (!submit.empty() && input->GetButton(submit)));
    if (moved) {
      waitingForInput = false;
      SetFirstSelect(true);
    }
  } else if (recover && !Slot<EventSystem>().Focus() && firstSelected) {
    // Not onto a control that a dialog covers: the focus would only be taken away again.
    const Control* first = firstSelected->GetInChildren<Control>();
    if (first && EventSystem::IsReachable(*first)) SetFirstSelect(true);
  }
}

void EasyUiSelect::SetFirstSelect(bool forceSelection) {
  EventSystem& events = Slot<EventSystem>();
  // Without forceSelection a focus that is already held stays where it is.
  if ((events.Focus() && !forceSelection) || !firstSelected) return;
  Control* control = firstSelected->GetInChildren<Control>();
  // The focus is dropped first, so the control receives it anew even if it held it before. If
  // firstSelected has no control, the focus ends up empty.
  events.SetFocus(nullptr);
  events.SetFocus(control);
}

void EasyUiSelect::ClearSelection() { Slot<EventSystem>().SetFocus(nullptr); }

}  // namespace pitwall::Zephron
