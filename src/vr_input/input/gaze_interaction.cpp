/*
 * Shows the progress of a gaze on a control, and lets the pointer stand in for gaze on 3D objects.
 * GazeInteraction is driven from outside through enter, update, exit and select, and answers by
 * setting the fill, switching activeOnGaze and firing its events. TouchMouseAsGaze drives itself
 * from Update: it casts a ray from the main camera through the pointer and calls the first
 * IGvrGazeResponder on the object hit.
 */
#include "vr_input/input/gaze_interaction.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "vr_input/input/gaze_crosshair.h"

namespace pitwall::Zephron {

void GazeInteraction::Describe(TypeInfo& type) {
  type.Field("imgGazeFill", &GazeInteraction::imgGazeFill);
  type.Field("activeOnGaze", &GazeInteraction::activeOnGaze);
  type.Field("OnGazeEnterEvent", &GazeInteraction::OnGazeEnterEvent);
  type.Field("OnGazeExitEvent", &GazeInteraction::OnGazeExitEvent);
  type.Field("OnGazeUpdateEvent", &GazeInteraction::OnGazeUpdateEvent);
  type.Field("OnGazeSelectEvent", &GazeInteraction::OnGazeSelectEvent);
}

void GazeInteraction::Start() {
  Fill(0, false);
  _button = GetObject().Get<Control>();
}

// The component's own button decides. Without one the control being looked at does, and with
// neither the answer is yes.
bool GazeInteraction::IsInteractable() const {
  const Control* button = _button ? _button.Get() : _gazed.Get();
  return !button || button->interactable;
}

void GazeInteraction::Fill(float amount, bool shown) {
  if (imgGazeFill) imgGazeFill->fillAmount = amount;
  if (activeOnGaze) activeOnGaze->SetActive(shown);
}

void GazeInteraction::OnGazeEnter(Object& target) {
  // Kept until the exit, so that IsInteractable can answer for this control during updates and
  // selection.
  _gazed = target.GetInParents<Control>();
  Fill(0, true);
  OnGazeEnterEvent.Invoke();
}

void GazeInteraction::OnGazeUpdate(Object& /*target*/, float percentage) {
  if (!IsInteractable()) return;
  if (imgGazeFill) imgGazeFill->fillAmount = percentage;
  OnGazeUpdateEvent.Invoke();
}

void GazeInteraction::OnGazeExit(Object& /*target*/) {
  _gazed = nullptr;
  Fill(0, false);
  OnGazeExitEvent.Invoke();
}

void GazeInteraction::OnGazeSelect(Object& /*target*/) {
  if (!IsInteractable()) return;
  // Empties and hides the ring although the gaze may still rest on the control; the next enter
  // shows it again.
  Fill(0, false);
  OnGazeSelectEvent.Invoke();
}

// The mouse as gaze

void TouchMouseAsGaze::Describe(TypeInfo& type) {
  type.Field("rayCastObjectDistance", &TouchMouseAsGaze::rayCastObjectDistance);
  type.Field("gazeSelectOnly", &TouchMouseAsGaze::gazeSelectOnly);
}

IGvrGazeResponder* TouchMouseAsGaze::Cast() const {
  Camera* camera = Camera::Main();
  Physics* physics = Slots::Find<Physics>();
  if (!camera || !physics) return nullptr;
  const std::optional<RaycastHit> hit =
      physics->Raycast(camera->ScreenPointToRay(Slot<Input>().GetPointer().position), rayCastObjectDistance);
  if (!hit || !hit->collider) return nullptr;
  for (const auto& component : hit->collider->GetObject().Components()) {
    if (auto* responder = dynamic_cast<IGvrGazeResponder*>(component.get())) return responder;
  }
  return nullptr;
}

// Sets both together: the interface pointer cannot tell that its component is gone, so Update
// tests the owner before using it.
void TouchMouseAsGaze::SetCurrent(IGvrGazeResponder* responder) {
  _currentGazeObject = responder;
  _currentGazeOwner = dynamic_cast<Component*>(responder);
}

void TouchMouseAsGaze::Update() {
  if (!_currentGazeOwner) _currentGazeObject = nullptr;
  const bool clicked = Slot<Input>().GetPointer().button.pressed;
  if (rayCastObjectDistance <= 0) {
    if (_currentGazeObject && !gazeSelectOnly) _currentGazeObject->OnGazeExit();
    return SetCurrent(nullptr);
  }
  // In this mode the ray is cast only on a press, and the object gets a trigger with no enter or
  // exit around it.
  if (gazeSelectOnly) {
    if (IGvrGazeResponder* responder = clicked ? Cast() : nullptr) responder->OnGazeTrigger();
    return;
  }
  IGvrGazeResponder* responder = Cast();
  if (!responder) {
    if (_currentGazeObject) _currentGazeObject->OnGazeExit();
    return SetCurrent(nullptr);
  }
  if (responder != _currentGazeObject) {
    if (_currentGazeObject) _currentGazeObject->OnGazeExit();
    SetCurrent(responder);
    responder->OnGazeEnter();
  }
  // Here _currentGazeObject equals responder, so a press on the first frame over an object gives
  // enter, then trigger.
  if (clicked) _currentGazeObject->OnGazeTrigger();
}

}  // namespace pitwall::Zephron
