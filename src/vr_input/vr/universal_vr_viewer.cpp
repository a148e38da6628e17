#include "vr_input/vr/universal_vr_viewer.h"

#include "engine/device/sensors.h"
#include "engine/render/xr.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "framework/boot/zp_api.h"
#include "vr_input/input/gaze_crosshair.h"
#include "vr_input/vr/head_tracking.h"
#include "vr_input/vr/vr_system.h"

namespace pitwall::Zephron {
namespace {

VRSystem* VR() { return ZpApi::IsInitDone() ? ZpApi::VR<VRSystem>() : nullptr; }

}  // namespace

void UniversalVRViewer::Describe(TypeInfo& type) {
  type.Field("startMode", &UniversalVRViewer::startMode);
  type.Field("enableReticleVR", &UniversalVRViewer::enableReticleVR);
  type.Field("defaultReticle", &UniversalVRViewer::defaultReticle);
  type.Action("EnableVR", &UniversalVRViewer::EnableVR);
}

void UniversalVRViewer::OnCreate() {
  _instance = this;
  if (defaultReticle) defaultReticle->EnableCrosshair(false);
  StartRoutine(StartUp());
}

void UniversalVRViewer::OnDestroy() {
  if (_instance == this) _instance = nullptr;
  Slot<XR>().interfaceShift = Vec2(0);
}

Vec2 UniversalVRViewer::InterfaceShift() const {
  // The interface hangs where the head looked when tracking began. Only the head counts: whatever else turns the
  // camera, such as a scene's own camera work, carries the interface along. It turns by its own scale of angles, so
  // that a change of camera, as between the race's views, does not move it.
  const auto* gyro = GetObject().Get<GyroCamera>();
  const auto* tracking = GetObject().Get<NoGyroHeadTracking>();
  Quat head;
  if (gyro && gyro->IsLive()) {
    head = AngleAxis(-gyro->calibrationYAngle, kUp) * GyroCamera::ViewOf(Slot<Sensors>().attitude);
  } else if (tracking && tracking->IsLive()) {
    head = GetObject().LocalRotation();
  } else {
    return Vec2(0);
  }
  const Vec3 turned = ToEuler(head);
  const float pitch = DeltaAngle(0, turned.x);
  const float yaw = DeltaAngle(0, turned.y);
  constexpr float kFarthest = 75;
  if (std::abs(pitch) > kFarthest || std::abs(yaw) > kFarthest) return Vec2(1e6f);
  return -Vec2(std::tan(glm::radians(yaw)), std::tan(glm::radians(pitch))) * Canvas::FocalPixels();
}

void UniversalVRViewer::LateUpdate() {
  XR& xr = Slot<XR>();
  if (!xr.ShowsInterfaceToEyes()) {
    xr.interfaceShift = Vec2(0);
    return;
  }
  xr.interfaceShift = InterfaceShift();
  // A drag turns the emulated head so that the interface in the middle of the view stays under the hand.
  Slot<Sensors>().dragDegreesPerPixel = glm::degrees(std::atan(1 / Canvas::FocalPixels()));
}

bool UniversalVRViewer::EscapePressed() const {
  VRSystem* vr = VR();
  return vr && vr->IsRequestingExit();
}

bool UniversalVRViewer::IsVREnabled() const {
  VRSystem* vr = VR();
  return vr && vr->IsVREnabled();
}

void UniversalVRViewer::EnableVR(bool turnOn) {
  if (VRSystem* vr = VR()) vr->EnableVR(turnOn);
}

void UniversalVRViewer::ShowInWorld(Canvas& /*canvas*/) {
  // The interface is drawn for each eye as it stands; nothing to move.
}

Routine UniversalVRViewer::StartUp() {
  while (!ZpApi::IsInitDone()) co_await EndOfFrame();
  VRSystem* vr = VR();
  if (!vr) co_return;
  _vrEnabled = vr->IsVREnabled();
  switch (startMode) {
    case StartMode::KeepCurrent:
      if (_vrEnabled) vr->EnableReticle(enableReticleVR);
      break;
    case StartMode::Off:
      vr->EnableReticle(false);
      vr->EnableVR(false);
      break;
    case StartMode::On:
      vr->EnableVR(true, Bind([this](Camera*) {
                     if (VRSystem* service = VR()) service->EnableReticle(enableReticleVR);
                   }));
      break;
  }
  _started = true;
}

void UniversalVRViewer::Update() {
  VRSystem* vr = _started ? VR() : nullptr;
  if (!vr || vr->IsVREnabled() == _vrEnabled) return;
  _vrEnabled = !_vrEnabled;
  vr->EnableReticle(_vrEnabled && enableReticleVR);
}

}  // namespace pitwall::Zephron
