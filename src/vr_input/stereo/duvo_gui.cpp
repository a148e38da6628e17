#include "vr_input/stereo/duvo_gui.h"

#include "engine/core/time.h"
#include "engine/device/sensors.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "vr_input/stereo/duvo_controller.h"

namespace pitwall::Zephron {

void DUVOGUI::Describe(TypeInfo& type) {
  type.Field("box", &DUVOGUI::box);
  type.Action("SwipeRight", &DUVOGUI::SwipeRight);
  type.Action("SwipeLeft", &DUVOGUI::SwipeLeft);
  type.Action("ChooseDevice", &DUVOGUI::ChooseDevice);
}

void DUVOGUI::Start() {
  beginX = endX = 0;
  GUIVisible = showing = hiding = false;
  maxOffset = -static_cast<float>(DUVOController::screenWidthPix) * 0.25f;
  rightOverflow = static_cast<int>(maxOffset) - 1;
  Apply();
}

void DUVOGUI::SwipeRight() {
  if (GUIVisible) return;
  GUIVisible = showing = true;
  Apply();
}

void DUVOGUI::SwipeLeft() {
  if (GUIVisible) hiding = true;
}

void DUVOGUI::ChooseDevice(int device) {
  if (controller) controller->SetDevice(device);
}

void DUVOGUI::Update() {
  const Pointer& pointer = Slot<Input>().GetPointer();
  // A mouse stands for the finger on a desktop, but a drag of it elsewhere turns the head: it swipes only from the
  // strip at the window's left edge where the menu comes in.
  if (pointer.button.pressed) {
    beginX = pointer.position.x;
    const bool fromEdge = pointer.position.x <= -maxOffset;
    _swiping = pointer.touch || fromEdge;
    // A drag from there is taken as the swipe, and turns nothing whether it comes to one or not.
    if (fromEdge) Slot<Sensors>().LeaveDrag();
  }
  if (_swiping && pointer.button.released) {
    _swiping = false;
    endX = pointer.position.x;
    const float swiped = endX - beginX;
    if (swiped >= kSwipe) SwipeRight();
    if (swiped <= -kSwipe) SwipeLeft();
  }

  const int step = static_cast<int>(maxOffset * Time::RealDelta() / -kSlideSeconds);
  if (showing) {
    rightOverflow += step;
    if (rightOverflow >= 0) {
      rightOverflow = 0;
      showing = false;
    }
  } else if (hiding) {
    rightOverflow -= step;
    if (static_cast<float>(rightOverflow) <= maxOffset) {
      rightOverflow = static_cast<int>(maxOffset) - 1;
      hiding = false;
      GUIVisible = false;
    }
  }
  Apply();
}

void DUVOGUI::Apply() {
  if (!box) return;
  box->GetObject().SetActive(GUIVisible);
  box->offset.x = static_cast<float>(rightOverflow) / box->PixelsPerUnit();
}

}  // namespace pitwall::Zephron
