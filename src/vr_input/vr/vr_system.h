#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/boot/upper_services.h"

namespace pitwall {
class Camera;
}

namespace pitwall::Zephron {

class Settings;
class VRSystem;
class DUVOController;
struct BuildProfile;

/// The camera that now renders, or null.
using VRSucceeded = std::function<void(Camera*)>;
using VRFailed = std::function<void(const std::string&)>;

/// A way of showing the game in a headset; this one is none at all.
class VRSystemRuntimeBase {
 public:
  virtual ~VRSystemRuntimeBase() = default;

  virtual void Init(VRSystem& vrSystem, Settings& sett);
  virtual void Start(Camera* /*cam*/) {}
  virtual void EnableVR(bool turnOn, VRSucceeded succeeded, VRFailed failed);
  virtual void EnableReticle(bool turnOn) { EnableDefaultReticle(turnOn); }
  virtual bool IsVREnabled() { return false; }
  virtual bool IsVRSupported() { return false; }
  virtual bool IsSystemControllerConnected() { return false; }
  virtual std::string GetName() { return "none"; }
  virtual bool IsRequestingExit() { return false; }
  virtual void OnSceneChange(Camera* /*camera*/) {}

  VRSystem* GetVRSystem() const { return _vrSystem; }
  /// Shows or hides the scene's first gaze reticle.
  static void EnableDefaultReticle(bool turnOn);

  /// While a device is being switched.
  bool flagSwitching = false;

 protected:
  VRSystem* _vrSystem = nullptr;
  const BuildProfile* _profile = nullptr;
};

/// The game's own split-screen stereo renderer, with lens correction for the headset chosen in its menu.
class VRSystemDuvoVR : public VRSystemRuntimeBase {
 public:
  static constexpr std::string_view kRig = "vr/stereo-rig";

  void Init(VRSystem& vrSystem, Settings& sett) override;
  void Start(Camera* cam) override;
  void EnableVR(bool turnOn, VRSucceeded succeeded, VRFailed failed) override;
  bool IsVREnabled() override { return _systemEnabled; }
  bool IsVRSupported() override { return true; }
  std::string GetName() override { return "duvovr"; }
  void OnSceneChange(Camera* camera) override;

  DUVOController* Controller() const;

 private:
  void OnSetupDuvoVR(Camera* camera);
  /// The camera that draws nothing while the eyes do, with what it drew before.
  void Blank(Camera& camera);
  void Restore();

  bool _systemEnabled = false;
  Ref<Component> _controller;
  Ref<Component> _blanked;
  int _ccf = 0;
  std::uint32_t _cm = ~0u;
};

/// One of the engine's headset devices, loaded by name.
class VRSystemEngineNative : public VRSystemRuntimeBase {
 public:
  explicit VRSystemEngineNative(std::string nameID) : _nameID(std::move(nameID)) {}

  void EnableVR(bool turnOn, VRSucceeded succeeded, VRFailed failed) override;
  bool IsVREnabled() override;
  bool IsVRSupported() override { return true; }
  std::string GetName() override { return _nameID; }

 protected:
  std::string _nameID;
  bool _isDeviceLoaded = false;

 private:
  Routine SwitchOn(VRSucceeded succeeded, VRFailed failed);
  Routine SwitchOff(VRSucceeded succeeded, VRFailed failed);
};

/// The engine's side-by-side device, with head tracking on the VR camera.
class VRSystemEngineSplitEnhanced : public VRSystemEngineNative {
 public:
  VRSystemEngineSplitEnhanced() : VRSystemEngineNative("split") {}

  void Start(Camera* cam) override;
  void EnableVR(bool turnOn, VRSucceeded succeeded, VRFailed failed) override;
  void OnSceneChange(Camera* camera) override;

 private:
  void OnVREnhance(Camera* camera);
};

/// The phone-VR service: picks one runtime for the whole run and hands it each scene's VR camera. On "[vr]" below the
/// boot object; `ZpApi::VR()`.
class VRSystem : public Component, public VRService {
 public:
  static constexpr std::string_view VR_NONE = "none", VR_CARDBOARD = "cardboard", VR_DAYDREAM = "daydream",
                                    VR_OCULUS = "oculus", VR_SPLITSSTEREO = "split", VR_DUVO = "duvovr";

  static void Describe(TypeInfo& type);

  void SystemInit(Ref<Object> settingsObject);

  /// Either callback may be empty. A request made during a switch waits for its end.
  void EnableVR(bool turnOn, VRSucceeded succeeded = {}, VRFailed failed = {});
  bool IsVREnabled() override { return _vrRuntime->IsVREnabled(); }
  bool IsVRSupported() { return _vrRuntime->IsVRSupported(); }
  bool IsSystemControllerConnected() { return _vrRuntime->IsSystemControllerConnected(); }
  bool IsRequestingExit() { return _vrRuntime->IsRequestingExit(); }
  bool IsSwitchingMode() { return _vrRuntime->flagSwitching; }
  void EnableReticle(bool turnOn) { _vrRuntime->EnableReticle(turnOn); }
  std::string vrSystem() override { return _vrRuntime->GetName(); }
  bool IsVRSystem(std::string_view systemName);
  /// The camera of the scene's viewer, else the main camera; null when there is neither.
  static Camera* GetVRCamera();
  static Object* GetHeadTransform();
  bool DidStartInVR() const;

  /// Moves the viewer and its reticle to the main camera when the one they were on no longer draws, or is gone. Gaze
  /// asks for it before it looks, so that it never looks through a camera that a scene has just put away.
  void FollowTheView();

  /// In place of the one chosen at start: for a platform that brings its own.
  void UseRuntime(std::unique_ptr<VRSystemRuntimeBase> runtime, Settings& settings);

 private:
  void Start() override;
  void OnCreate() override;
  void Update() override;
  void LateUpdate() override;
  void EnsureStarted();
  /// Destroys the viewer and its reticle when their camera no longer draws but another does, and says whether it did.
  bool DropStaleViewer();
  /// Gives the scene's camera a viewer and a reticle where a stereo build finds none.
  void EnsureViewer();
  Routine EnableAfterSwitch(bool turnOn, VRSucceeded succeeded, VRFailed failed);

  std::unique_ptr<VRSystemRuntimeBase> _vrRuntime = std::make_unique<VRSystemRuntimeBase>();
  bool _startCalled = false;
  const BuildProfile* _profile = nullptr;
};

}  // namespace pitwall::Zephron
