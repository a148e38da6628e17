/*
 * Chooses how the game is shown in a headset and keeps that way of showing it attached to
 * whichever camera draws the scene. SystemInit picks one runtime from the device type and the
 * build profile, and the service forwards switching, reticle and scene changes to it. After a
 * scene loads, and again in Update and LateUpdate, a stale viewer is replaced before the runtime
 * is handed the VR camera. The engine's devices switch over several frames with flagSwitching set,
 * and the service holds back new requests until it clears.
 */
#include "vr_input/vr/vr_system.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/sensors.h"
#include "engine/render/camera.h"
#include "engine/render/xr.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/settings/settings.h"
#include "vr_input/input/gaze_crosshair.h"
#include "vr_input/stereo/duvo_controller.h"
#include "vr_input/vr/head_tracking.h"
#include "vr_input/vr/universal_vr_viewer.h"

namespace pitwall::Zephron {
namespace {

constexpr std::string_view kReticle = "vr/reticle";
constexpr Color kVRBackground{0.043f, 0.059f, 0.078f, 1};
constexpr std::string_view kNoCamera =
    "No Camera found for VR rendering. Do you have a UniversalVRViewer or Camera tagged as MainCamera in your scene?";

/// The camera that shows the scene. The lens rig's own camera, which lies under it, draws later and so counts as the
/// main one, but it only puts the eyes' pictures on the screen: the viewer, its reticle and the head stay on the one
/// above it.
Camera* SceneCamera() {
  Camera* main = Camera::Main();
  // With no main camera, or one without a stereo rig, the main camera itself is the answer, null
  // included.
  if (!main || !main->GetObject().Get<DUVOController>()) return main;
  Object* above = main->GetObject().Parent();
  return above ? above->Get<Camera>() : nullptr;
}

// Both callbacks are optional, and calling an empty std::function throws, so the runtimes report
// through these two helpers.
void Call(const VRSucceeded& succeeded, Camera* camera) {
  if (succeeded) succeeded(camera);
}

void Call(const VRFailed& failed, const std::string& error) {
  if (failed) failed(error);
}

// Runs again at each switch and camera change, so a tracker already on the camera is switched back
// on with its calibration intact instead of a second one being added.
template <class Tracker>
void Track(Camera& camera) {
  if (auto* tracker = camera.GetObject().Get<Tracker>()) {
    tracker->SetEnabled(true);
  } else {
    camera.GetObject().Add<Tracker>();
  }
}

}  // namespace

// No VR

void VRSystemRuntimeBase::Init(VRSystem& vrSystem, Settings& sett) {
  // Only pointers are kept: the service and the settings must outlive the runtime.
  _vrSystem = &vrSystem;
  _profile = &sett.Profile();
}

void VRSystemRuntimeBase::EnableVR(bool /*turnOn*/, VRSucceeded /*succeeded*/, VRFailed failed) {
  Call(failed, "No VR system available");
}

void VRSystemRuntimeBase::EnableDefaultReticle(bool turnOn) {
  if (GazeCrosshair* reticle = Find<GazeCrosshair>()) reticle->EnableCrosshair(turnOn);
}

// The game's own stereo renderer

void VRSystemDuvoVR::Init(VRSystem& vrSystem, Settings& sett) {
  VRSystemRuntimeBase::Init(vrSystem, sett);
  // IsVREnabled is true from here on if the profile asks for VR, so VRSystem::Start does not call
  // EnableVR as well; the runtime's own Start builds the rig.
  _systemEnabled = sett.Profile().enableVRAtStart;
}

void VRSystemDuvoVR::Start(Camera* cam) { OnSetupDuvoVR(cam); }

void VRSystemDuvoVR::EnableVR(bool turnOn, VRSucceeded succeeded, VRFailed /*failed*/) {
  // Set before the setup, which reads it to decide between showing the rig and putting the camera
  // back.
  _systemEnabled = turnOn;
  OnSetupDuvoVR(VRSystem::GetVRCamera());
  Call(succeeded, VRSystem::GetVRCamera());
}

void VRSystemDuvoVR::OnSceneChange(Camera* camera) {
  // The rig hangs under a camera and may have gone with it. A rig found in the scene is used;
  // otherwise this becomes null and the setup makes a new one.
  _controller = Find<DUVOController>();
  OnSetupDuvoVR(camera);
}

// The cast holds because only DUVOController pointers are ever stored in _controller.
DUVOController* VRSystemDuvoVR::Controller() const { return static_cast<DUVOController*>(_controller.Get()); }

void VRSystemDuvoVR::OnSetupDuvoVR(Camera* camera) {
  // Switching off needs no camera, so it comes before the null check. The rig is hidden, not
  // destroyed, and can be shown again by the next switch on.
  if (!_systemEnabled) {
    Restore();
    if (DUVOController* controller = Controller()) controller->GetObject().SetActive(false);
    return;
  }
  if (!camera) {
    LogError("{}", kNoCamera);
    return;
  }
  Slot<pitwall::Device>().neverSleep = true;
  if (!Controller()) {
    Result<Object*> rig = Instantiate(kRig, &camera->GetObject());
    DUVOController* controller = rig ? (*rig)->Get<DUVOController>() : nullptr;
    if (!controller) {
      LogError("The stereo rig {} cannot be made: {}", kRig, rig ? "it has no DUVOController" : rig.error().message);
      // A rig without its controller is removed at once; _controller stays null, so the next setup
      // tries again.
      if (rig) (*rig)->Destroy();
      return;
    }
    controller->head = &camera->GetObject();
    controller->GetObject().SetLocalPosition(Vec3(0));
    controller->Init();
    controller->GetObject().SetActive(false);
    _controller = controller;
  }
  if (Camera* vrCamera = VRSystem::GetVRCamera()) Blank(*vrCamera);
  Controller()->GetObject().SetActive(true);
}

void VRSystemDuvoVR::Blank(Camera& camera) {
  // A camera that is blanked already keeps what it had before; another one gets its own back first.
  if (_blanked.Get() == &camera) return;
  // There is room for one camera's values only. If A with mask 5 is blanked and B follows, A gets
  // its 5 back before _cm takes B's mask.
  Restore();
  _ccf = static_cast<int>(camera.clear);
  _cm = camera.cullingMask.bits;
  _blanked = &camera;
  camera.cullingMask.bits = 0;
  camera.clear = ClearMode::Nothing;
}

void VRSystemDuvoVR::Restore() {
  auto* camera = static_cast<Camera*>(_blanked.Get());
  // Forgotten first, so a second Restore does nothing and cannot overwrite a mask that was changed
  // in the meantime.
  _blanked = nullptr;
  if (!camera) return;
  camera->cullingMask.bits = _cm;
  camera->clear = static_cast<ClearMode>(_ccf);
}

// The engine's devices

bool VRSystemEngineNative::IsVREnabled() { return Slot<XR>().IsEnabled(); }

void VRSystemEngineNative::EnableVR(bool turnOn, VRSucceeded succeeded, VRFailed failed) {
  // The runtime is no component, so the service runs the routine. The call returns before the
  // switch is done; the outcome comes through the callbacks.
  _vrSystem->StartRoutine(turnOn ? SwitchOn(std::move(succeeded), std::move(failed))
                                 : SwitchOff(std::move(succeeded), std::move(failed)));
}

Routine VRSystemEngineNative::SwitchOn(VRSucceeded succeeded, VRFailed failed) {
  XR& xr = Slot<XR>();
  if (xr.IsEnabled()) {
    Call(succeeded, Camera::Main());
    co_return;
  }
  // While this is set, VRSystem::EnableVR queues requests. Each way out below clears it before its
  // callback, so a request made from the callback goes straight through.
  flagSwitching = true;
  co_await NextFrame();
  if (!_isDeviceLoaded) {
    co_await NextFrame();
    xr.LoadDeviceByName(_nameID);
    // A device that this build does not carry would never load.
    for (bool loaded = false; !loaded;) {
      if (!xr.IsCarried(_nameID)) break;
      loaded = xr.LoadedDeviceName() == _nameID;
      co_await EndOfFrame();
    }
    xr.SetEnabled(true);
    co_await NextFrame();
    flagSwitching = false;
    // This also catches a device the build does not carry: the loop gives up on it, and XR's own
    // state then decides between success and failure.
    if (!xr.IsEnabled()) {
      Call(failed, "Couldn't load VR device (" + _nameID + ")");
      co_return;
    }
    _isDeviceLoaded = true;
    Call(succeeded, Camera::Main());
    co_return;
  }
  // Reached when the device is still loaded but XR was turned off by something other than
  // SwitchOff, which clears _isDeviceLoaded. Enabling is enough then.
  xr.SetEnabled(true);
  co_await NextFrame();
  flagSwitching = false;
  if (xr.IsEnabled()) {
    Call(succeeded, Camera::Main());
  } else {
    Call(failed, "Couldn't enable VR device (" + _nameID + ")");
  }
}

Routine VRSystemEngineNative::SwitchOff(VRSucceeded succeeded, VRFailed failed) {
  XR& xr = Slot<XR>();
  if (!xr.IsEnabled()) {
    Call(succeeded, Camera::Main());
    co_return;
  }
  flagSwitching = true;
  xr.SetEnabled(false);
  co_await NextFrame();
  // Loading kNone in the device's place lets go of it, so the next SwitchOn has to load it by name
  // again.
  xr.LoadDeviceByName(XR::kNone);
  _isDeviceLoaded = false;
  co_await NextFrame();
  co_await NextFrame();
  flagSwitching = false;
  if (xr.IsEnabled()) {
    Call(failed, "Couldn't disable VR device (" + _nameID + ")");
    co_return;
  }
  if (Camera* main = Camera::Main()) main->aspect.reset();
  Call(succeeded, Camera::Main());
}

void VRSystemEngineSplitEnhanced::Start(Camera* /*cam*/) {
  if (Slot<XR>().IsEnabled()) Slot<pitwall::Device>().neverSleep = true;
}

void VRSystemEngineSplitEnhanced::EnableVR(bool turnOn, VRSucceeded succeeded, VRFailed failed) {
  // The wrapper runs after switching off too, where OnVREnhance stops the trackers. It captures
  // this, so the runtime must live until the switch ends.
  VRSystemEngineNative::EnableVR(
      turnOn,
      [this, succeeded = std::move(succeeded)](Camera* camera) {
        OnVREnhance(camera);
        Call(succeeded, camera);
      },
      std::move(failed));
}

void VRSystemEngineSplitEnhanced::OnSceneChange(Camera* camera) { OnVREnhance(camera); }

void VRSystemEngineSplitEnhanced::OnVREnhance(Camera* camera) {
  if (!camera) {
    if (Slot<XR>().IsEnabled()) LogError("{}", kNoCamera);
    return;
  }
  if (!Slot<XR>().IsEnabled()) {
    // A tracker is stopped only if the profile lets this runtime manage it; otherwise one that a
    // scene placed itself is left running.
    if (auto* gyro = camera->GetObject().Get<GyroCamera>(); gyro && _profile->useEnableHeadtracking) {
      gyro->SetEnabled(false);
    }
    if (auto* tracking = camera->GetObject().Get<NoGyroHeadTracking>(); tracking && _profile->useAccelerometerNoGyro) {
      tracking->SetEnabled(false);
    }
    return;
  }
  Slot<pitwall::Device>().neverSleep = true;
  if (Slot<pitwall::Device>().hasGyroscope) {
    if (_profile->useEnableHeadtracking) Track<GyroCamera>(*camera);
  } else if (_profile->useAccelerometerNoGyro) {
    Track<NoGyroHeadTracking>(*camera);
  }
}

// The service

void VRSystem::Describe(TypeInfo& type) { type.Action("SystemInit", &VRSystem::SystemInit); }

void VRSystem::OnCreate() {
  Slot<Scenes>().loaded.Connect(*this, [this](const std::string&) {
    // The order matters: EnsureViewer does nothing while a viewer is registered, and GetVRCamera
    // prefers the viewer's camera.
    DropStaleViewer();
    EnsureViewer();
    _vrRuntime->OnSceneChange(GetVRCamera());
  });
}

void VRSystem::Update() { FollowTheView(); }

// The second look in a frame catches a camera that was changed during Update.
void VRSystem::LateUpdate() { FollowTheView(); }

void VRSystem::FollowTheView() {
  // A scene may change cameras as it goes, as the race's views do: the viewer, its reticle and the head tracking move
  // to the camera that now draws the view.
  if (!_vrRuntime->IsVRSupported() || !SceneCamera()) return;
  // Goes on in two cases: there is no viewer yet, or the old one was just dropped. A viewer that
  // still fits ends the work here.
  if (UniversalVRViewer::_instance && !DropStaleViewer()) return;
  EnsureViewer();
  _vrRuntime->OnSceneChange(GetVRCamera());
}

bool VRSystem::DropStaleViewer() {
  UniversalVRViewer* viewer = UniversalVRViewer::_instance;
  const Camera* main = SceneCamera();
  // A viewer that is not live is still kept when no other camera can take over: either none draws,
  // or the main one is on the viewer's own object.
  if (!viewer || !main || viewer->IsLive() || &viewer->GetObject() == &main->GetObject()) return false;
  if (viewer->defaultReticle) viewer->defaultReticle->GetObject().Destroy();
  viewer->Destroy();
  // Cleared here so that EnsureViewer can act at once. The viewer's OnDestroy clears the pointer
  // only if it is still its own, so a late destruction cannot unregister the successor.
  UniversalVRViewer::_instance = nullptr;
  return true;
}

void VRSystem::EnsureViewer() {
  if (!_vrRuntime->IsVRSupported() || UniversalVRViewer::_instance) return;
  // A scene of the interface alone gets a camera to look at it with.
  Camera* camera = SceneCamera();
  if (!camera) {
    camera = &Object::Create("VR camera").Add<Camera>();
    camera->clear = ClearMode::Color;
    camera->background = kVRBackground;
  }
  Result<Object*> reticle = Instantiate(kReticle, &camera->GetObject());
  if (!reticle) LogError("The gaze reticle {} cannot be made: {}", kReticle, reticle.error().message);
  // The viewer hides its reticle as it is created: that is now.
  auto* crosshair = reticle ? (*reticle)->Get<GazeCrosshair>() : nullptr;
  // The viewer's OnCreate cannot hide this reticle, because defaultReticle is assigned only after
  // Add returns.
  if (crosshair) crosshair->EnableCrosshair(false);
  camera->GetObject().Add<UniversalVRViewer>().defaultReticle = crosshair;
}

void VRSystem::SystemInit(Ref<Object> settingsObject) {
  Settings* settings = settingsObject ? settingsObject->Get<Settings>() : nullptr;
  // The plain runtime from the member's initializer stays in place, so the service's calls still
  // have a target.
  if (!settings) return LogError("[zephron] The VR service needs the settings object");
  _profile = &settings->Profile();
  const DeviceType device = settings->GetDeviceType();
  std::unique_ptr<VRSystemRuntimeBase> runtime;
  // These devices get no headset whatever the profile says: a Desktop with DuvoVR ends up with the
  // base runtime, named "none".
  if (device != DeviceType::TV && device != DeviceType::Desktop && device != DeviceType::Console) {
    switch (_profile->vr) {
      case VRRuntime::DuvoVR:
        runtime = std::make_unique<VRSystemDuvoVR>();
        break;
      case VRRuntime::Cardboard:
        runtime = std::make_unique<VRSystemEngineNative>(std::string(VR_CARDBOARD));
        break;
      case VRRuntime::Oculus:
        runtime = std::make_unique<VRSystemEngineNative>(std::string(VR_OCULUS));
        break;
      case VRRuntime::SplitStereo:
      case VRRuntime::SplitStereoAPI16:
        runtime = std::make_unique<VRSystemEngineSplitEnhanced>();
        break;
      default:
        // No runtime drives that headset in this game.
        break;
    }
  }
  if (!runtime) runtime = std::make_unique<VRSystemRuntimeBase>();
  _vrRuntime = std::move(runtime);
  _vrRuntime->Init(*this, *settings);

  // A stereo build on a machine without a gyroscope turns an emulated one by dragging.
  if (_vrRuntime->IsVRSupported() && !Slot<pitwall::Device>().hasGyroscope) Slot<Sensors>().EmulateGyroscope();
}

void VRSystem::UseRuntime(std::unique_ptr<VRSystemRuntimeBase> runtime, Settings& settings) {
  _vrRuntime = std::move(runtime);
  _vrRuntime->Init(*this, settings);
  // Lets the new runtime have its own Start, at the next EnsureStarted.
  _startCalled = false;
}

void VRSystem::Start() {
  EnsureViewer();
  EnsureStarted();
  if (DidStartInVR() && !IsVREnabled()) EnableVR(true);
}

void VRSystem::EnsureStarted() {
  // exchange returns the old value while setting the flag, so the runtime starts once, even when
  // EnableVR is called before the service's Start.
  if (std::exchange(_startCalled, true)) return;
  _vrRuntime->Start(GetVRCamera());
}

void VRSystem::EnableVR(bool turnOn, VRSucceeded succeeded, VRFailed failed) {
  if (_vrRuntime->flagSwitching) {
    StartRoutine(EnableAfterSwitch(turnOn, std::move(succeeded), std::move(failed)));
    return;
  }
  EnsureStarted();
  _vrRuntime->EnableVR(turnOn, std::move(succeeded), std::move(failed));
}

Routine VRSystem::EnableAfterSwitch(bool turnOn, VRSucceeded succeeded, VRFailed failed) {
  co_await EndOfFrame();
  while (_vrRuntime->flagSwitching) co_await EndOfFrame();
  // Goes through EnableVR again and not straight to the runtime, since another waiting request may
  // have begun a switch first; this one then waits once more.
  EnableVR(turnOn, std::move(succeeded), std::move(failed));
}

// Case does not count: "DuvoVR" matches "duvovr".
bool VRSystem::IsVRSystem(std::string_view systemName) { return EqualsIgnoreCase(systemName, _vrRuntime->GetName()); }

Camera* VRSystem::GetVRCamera() {
  // The viewer goes first because Camera::Main may be the stereo rig's own camera while the rig is
  // showing.
  if (UniversalVRViewer* viewer = UniversalVRViewer::_instance) {
    if (auto* camera = viewer->GetObject().Get<Camera>()) return camera;
  }
  return Camera::Main();
}

Object* VRSystem::GetHeadTransform() {
  return UniversalVRViewer::_instance ? &UniversalVRViewer::_instance->GetObject() : nullptr;
}

// False until SystemInit has found the settings.
bool VRSystem::DidStartInVR() const { return _profile && _profile->enableVRAtStart; }

}  // namespace pitwall::Zephron
