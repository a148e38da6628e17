/*
 * Turns the reticle's position into hovering, dwell progress and selection of interface controls,
 * and leaves input to the standard module when gaze is not in use. In gaze mode Process first
 * offers a press to whatever lies on the window; if that takes it, the gaze is not handled in that
 * frame. Otherwise HandleLook stores the hit in CurrentRaycast and HandleSelection reads it, so
 * their order matters. The control looked at, its deadline and its percentage persist between
 * frames, and each change is reported to the signals, the GazeInteraction and the reticle.
 */
#include "vr_input/input/universal_standalone_input_module.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"
#include "vr_input/input/control_input.h"
#include "vr_input/input/gaze_crosshair.h"
#include "vr_input/input/gaze_interaction.h"
#include "vr_input/vr/vr_system.h"

namespace pitwall::Zephron {
namespace {

VRSystem* VR() { return ZpApi::IsInitDone() ? ZpApi::VR<VRSystem>() : nullptr; }

bool IsVROn() {
  VRSystem* vr = VR();
  return vr && vr->IsVREnabled();
}

UniversalInput::ControlInput* Input() {
  return ZpApi::IsInitDone() ? UniversalInput::ControlInput::Instance() : nullptr;
}

/// Where a point seen by the camera lies in the view that the interface is drawn in, measured as the interface is:
/// straight ahead is the middle of the view, whatever part of the window the camera's own picture takes.
std::optional<Vec2> InView(const Camera& camera, Vec3 point) {
  // Works in the eye's own axes, with z ahead. A point at or behind the eye has no place in the
  // view, and the test also keeps the division from meeting zero. The y sign flips because pixels
  // count downwards: in a 1600 by 900 view with a focal length of 800 pixels, (0.5, 0.25, 2) lands
  // at (1000, 350).
  const Object& eye = camera.GetObject();
  const Vec3 seen = glm::inverse(eye.Rotation()) * (point - eye.Position());
  if (seen.z <= 0) return std::nullopt;
  return Vec2(Canvas::ScreenPixels()) * 0.5f + Vec2(seen.x, -seen.y) / seen.z * Canvas::FocalPixels();
}

}  // namespace

void UniversalStandaloneInputModule::Describe(TypeInfo& type) {
  type.Field("moveOneElementPerAxisPress", &UniversalStandaloneInputModule::moveOneElementPerAxisPress);
  type.Field("mode", &UniversalStandaloneInputModule::mode);
  type.Field("GazeTimeInSeconds", &UniversalStandaloneInputModule::GazeTimeInSeconds);
}

bool UniversalStandaloneInputModule::ShouldActivateModule() {
  if (!ZpApi::IsInitDone()) return false;
  // Both paths answer yes once initialisation is done; activeOnceForInit only records that this
  // was asked while VR was off.
  if (IsVROn()) return true;
  activeOnceForInit = true;
  return true;
}

void UniversalStandaloneInputModule::Process(EventSystem& events) {
  if (!ZpApi::IsInitDone()) return;
  if (PointsByGaze()) {
    if (TouchWindow(events)) return;
    HandleLook(events);
    HandleSelection(events);
    return;
  }
  StandardInputModule::Process(events);
}

bool UniversalStandaloneInputModule::PointsByGaze() const {
  return IsVROn() && ZpApi::Settings()->Profile().inputVRGaze;
}

bool UniversalStandaloneInputModule::SelectsByDwell() const { return EffectiveMode() == GazeMode::Gaze; }

UniversalStandaloneInputModule::GazeMode UniversalStandaloneInputModule::EffectiveMode() const {
  if (mode != GazeMode::GazeIfNoController) return mode;
  // Without the input service no controller can have been seen, so the dwell applies.
  UniversalInput::ControlInput* input = Input();
  return input && input->WasControllerUsed() ? GazeMode::Click : GazeMode::Gaze;
}

StandardInputModule::Navigation UniversalStandaloneInputModule::ReadNavigation() {
  UniversalInput::ControlInput* input = Input();
  // Until the input service is there, the standard module's own reading is used.
  if (!input) return StandardInputModule::ReadNavigation();
  Navigation navigation{{input->GetAxis(UniversalInput::UniversalInput::HORIZONTAL),
                         input->GetAxis(UniversalInput::UniversalInput::VERTICAL)},
                        {}};
  const std::string_view submit = UniversalInput::UniversalInput::SUBMIT;
  navigation.submit = {input->GetButton(submit), input->GetButtonDown(submit), input->GetButtonUp(submit)};
  return navigation;
}

bool UniversalStandaloneInputModule::TouchWindow(EventSystem& events) {
  // What lies on the window over the eyes, such as the headset's menu, is touched rather than looked at.
  const Pointer& pointer = Slot<pitwall::Input>().GetPointer();
  if (!pointer.button.pressed && !_touchingWindow) return false;
  const Hit hit = EventSystem::HitAt(pointer.position);
  const Canvas* canvas = hit.widget ? hit.widget->GetCanvas() : nullptr;
  const bool onWindow = canvas && canvas->IsOnWindow();
  // The press alone decides who owns the gesture. A drag that began on the window stays with it
  // after leaving, with an empty hit, and one that began elsewhere never becomes a window touch by
  // moving onto it.
  if (pointer.button.pressed) _touchingWindow = onWindow;
  if (!_touchingWindow) return false;
  events.Point(onWindow ? hit : Hit(), pointer.button);
  // Updated after the event is passed on, so that the frame of the release still reaches the
  // window.
  _touchingWindow = pointer.button.held;
  return true;
}

// Gaze

void UniversalStandaloneInputModule::HandleLook(EventSystem& events) {
  if (!_pointer) {
    // The camera that carried the reticle may have gone with the frame that ended.
    if (VRSystem* vr = VR()) vr->FollowTheView();
    _pointer = Find<GazeCrosshair>();
  }
  if (!_pointer) {
    LogError("Gaze input requires a Crosshair");
    return;
  }
  const std::optional<Vec2> point = GazedPoint();
  CurrentRaycast = point ? EventSystem::HitInViewAt(*point) : Hit();
  DoOverUI(CurrentRaycast);
  // The hit is passed with a default Switch, not the pointer's button: gaze only hovers here, and
  // HandleSelection does the selecting.
  events.Point(CurrentRaycast, Switch{});
}

std::optional<Vec2> UniversalStandaloneInputModule::GazedPoint() const {
  const Camera* camera = VRSystem::GetVRCamera();
  return camera && _pointer ? InView(*camera, _pointer->GetCrosshairPosition()) : std::nullopt;
}

void UniversalStandaloneInputModule::DoOverUI(const Hit& hit) {
  // The reticle is given its own default distance, so over the interface it rests there instead of
  // at the depth of scenery behind.
  if (_pointer) _pointer->OnUpdateOverUI(hit.widget != nullptr, _pointer->defaultDistance);
}

void UniversalStandaloneInputModule::HandleSelection(EventSystem& events) {
  const double now = Time::RealNow();
  const Pointer& pointer = Slot<pitwall::Input>().GetPointer();
  // Without a reticle CurrentRaycast may be left from an earlier frame, so it is ignored and any
  // current gaze ends below.
  Control* entered = _pointer ? CurrentRaycast.GetControl() : nullptr;
  // What a selection would do nothing to, such as the empty part of a list, is looked through to what holds it.
  while (entered && !entered->TakesSubmit()) {
    const Object* parent = entered->GetObject().Parent();
    entered = parent ? parent->GetInParents<Control>() : nullptr;
  }

  if (!entered) {
    if (Control* old = currentLookAtHandler) DoGazeExit(*old);
    currentLookAtHandler = nullptr;
    gazePercentage = 0;
  } else {
    UniversalInput::ControlInput* input = Input();
    const GazeMode effective = EffectiveMode();
    // Once a controller is used, timed selection is over for good.
    if (mode == GazeMode::GazeIfNoController && effective == GazeMode::Click) mode = GazeMode::Click;

    if (pointer.button.pressed) mouseDownPos = pointer.position;
    if (pointer.button.released) {
      const Vec2 moved = pointer.position - mouseDownPos;
      // The margin is compared with the squared movement: (3, 4) gives 25 and is a tap, (4, 4)
      // gives 32 and is a drag.
      tapDetected = glm::dot(moved, moved) < TAP_DRAGMARGIN;
    }

    Control* target = entered;
    if (target != currentLookAtHandler.Get()) {
      // The exit comes before the enter because DoGazeEnter replaces _gi, and the old control's
      // indicator must still hear that its gaze ended.
      if (Control* old = currentLookAtHandler) DoGazeExit(*old);
      currentLookAtHandler = target;
      gazePercentage = 0;
      currentLookAtHandlerClickTime = now + GazeTimeInSeconds;
      DoGazeEnter(*target);
    } else if (gazePercentage < 1) {
      if (!_gi || _gi->IsInteractable()) {
        // The deadline less the dwell time is the moment of entry. Entered at 10 s with a dwell of
        // 2 s, the deadline is 12, and at 11 s the percentage is 0.5. A dwell of zero takes the
        // first branch and never divides.
        const double elapsed = now - (currentLookAtHandlerClickTime - GazeTimeInSeconds);
        gazePercentage = elapsed >= GazeTimeInSeconds ? 1 : static_cast<float>(elapsed / GazeTimeInSeconds);
        if (effective == GazeMode::Gaze) DoGazeUpdate(*target, gazePercentage);
      }
      if (_gi && !_gi->IsInteractable()) gazePercentage = 0;
    }

    // A dwell selects only through an interactable GazeInteraction; with none found, looking alone
    // selects nothing.
    const bool timed = effective == GazeMode::Gaze && currentLookAtHandler && _gi && _gi->IsInteractable() &&
                       now > currentLookAtHandlerClickTime;
    const bool clicked = effective == GazeMode::Click &&
                         (tapDetected || (input && input->GetButtonDown(UniversalInput::UniversalInput::SUBMIT)));
    if (timed || clicked) {
      if (const Control* old = events.Focus()) LogInfo("old{}", old->GetObject().name);
      Control& selected = *currentLookAtHandler;
      // The control holds the focus just for the submission; it is cleared below so that nothing
      // stays selected between gazes.
      events.SetFocus(&selected);
      if (selected.IsOperable()) {
        // A slider is set where it is looked at, as it is where it is pressed.
        if (auto* slider = dynamic_cast<Slider*>(&selected)) slider->OnPress(CurrentRaycast.point);
        events.Submit(selected);
      }
      LogInfo("CLICK");
      // Tested again because submitting may have destroyed the control.
      if (currentLookAtHandler) DoGazeSelect(*currentLookAtHandler);
      // Puts the deadline out of reach, so a dwell selects once per look; the gaze must leave and
      // return to start another. A percentage of 1 likewise stops further progress updates.
      currentLookAtHandlerClickTime = std::numeric_limits<float>::max();
      gazePercentage = 1;
      events.SetFocus(nullptr);
    }
  }
  if (tapDetected) {
    // A tap lasts one frame, whether or not it selected anything.
    tapDetected = false;
    mouseDownPos = Vec2(0);
  }
}

bool UniversalStandaloneInputModule::GiBlocks() const { return _gi && !_gi->IsInteractable(); }

void UniversalStandaloneInputModule::DoGazeEnter(Control& target) {
  OnGazeEnter.Emit(target.GetObject());
  _gi = target.GetObject().Get<GazeInteraction>();
  // A control without its own GazeInteraction borrows one found elsewhere. The choice stays in
  // _gi, so later updates, selection and exit go to the one that was entered.
  if (!_gi) _gi = Find<GazeInteraction>();
  if (_gi) _gi->OnGazeEnter(target.GetObject());
  if (_pointer) _pointer->OnGazeEnter(target.GetObject());
}

// Unlike update and select, this is not held back by GiBlocks, so a control that stops being
// interactable while looked at still gets its exit.
void UniversalStandaloneInputModule::DoGazeExit(Control& target) {
  OnGazeExit.Emit(target.GetObject());
  if (_gi) _gi->OnGazeExit(target.GetObject());
  if (_pointer) _pointer->OnGazeExit(target.GetObject());
}

void UniversalStandaloneInputModule::DoGazeUpdate(Control& target, float percentage) {
  if (GiBlocks()) return;
  OnGazeUpdate.Emit(target.GetObject(), percentage);
  if (_gi) _gi->OnGazeUpdate(target.GetObject(), percentage);
  if (_pointer) _pointer->OnGazeUpdate(target.GetObject(), percentage);
}

void UniversalStandaloneInputModule::DoGazeSelect(Control& target) {
  if (GiBlocks()) return;
  OnGazeSelect.Emit(target.GetObject());
  if (_gi) _gi->OnGazeSelect(target.GetObject());
  if (_pointer) _pointer->OnGazeSelect(target.GetObject());
}

}  // namespace pitwall::Zephron
