#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "vr_input/stereo/duvo_config.h"

namespace pitwall {
class Camera;
class Texture;
namespace gpu {
class Target;
}
}  // namespace pitwall

namespace pitwall::Zephron {

class DUVOCamera;

/// The headset that the player chose in the run, which every rig made after it starts on. `Slot<ChosenHeadset>()`.
struct ChosenHeadset {
  std::optional<DUVOConfig> config;
};

/// The split-screen stereo rig: two eye cameras render side by side into one texture, which the rig's own camera
/// then draws through a pre-distorted mesh for each lens of the headset.
class DUVOController : public Component {
 public:
  static constexpr std::string_view kMaterial = "materials/stereo-lens.json";

  static void Describe(TypeInfo& type);

  /// The landscape screen, in pixels.
  static inline int screenWidthPix = 0;
  static inline int screenHeightPix = 0;

  /// The DEFAULT headset, unless one was chosen earlier in the run.
  DUVOConfig deviceConfig = DUVODevice::GetConfig(Device::DEFAULT);
  Ref<Object> cameraLeft;
  Ref<Object> cameraRight;
  /// What carries the head tracking.
  Ref<Object> head;
  std::shared_ptr<Texture> srcTex;
  std::shared_ptr<const Texture> destTex;
  std::optional<Material> mat;
  bool crosshairsEnabled = false;
  Rect rectLeft;
  Rect rectRight;
  float DPI = 0;

  void Init();
  void ClearDirty();
  void SetDevice(int _device);
  void SetFixedSize(bool _fixed);
  void SetCameraSettings(const Camera& _cam);
  /// The eyes show what this camera is set to show (its projection, layers, fog, clip planes and background), each
  /// with its own field of view, viewport and target.
  void FollowCamera(const Camera& camera);
  int SetStereoLayers(std::string_view _leftLayer, std::string_view _rightLayer);
  Vec3 PointOfView() const;
  Vec3 ForwardDirection() const;
  std::array<Camera*, 2> GetCameras() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// A window that changes size, or goes to full screen, lays the eyes out again.
  void LateUpdate() override;
  /// The landscape screen's size and density, as the device has them now.
  void MeasureScreen();
  void RenderFrame(const gpu::Target& target);
  /// The interface lays out for one eye's picture, and spans the eyes' angle.
  void ShowInterfaceInEyes() const;
  /// The interface, drawn once a frame and shown to both eyes.
  void DrawInterface();
  void ShowInterface(const Camera& eye, const gpu::Target& target) const;
  void RenderEye(bool _leftEye, const gpu::Target& target);
  DUVOCamera* Eye(bool left) const;

  std::shared_ptr<Texture> _interface;
};

/// One eye of the rig.
class DUVOCamera : public Component {
 public:
  static inline DUVOConfig deviceConfig;

  bool leftEye = false;
  std::optional<Mesh> mesh;

  void Init();
  void UpdateMesh();
};

/// The lens mesh: a grid whose corners are pulled in as the lens pushes them out.
struct DUVOBarrelMesh {
  static inline DUVOConfig deviceConfig;

  static Mesh GenerateMesh(int _lines, int _columns, bool _leftEye);
};

/// Where each eye's reticle and progress mark lie on the screen.
class DUVOCrosshairs : public Component {
 public:
  static constexpr std::string_view kArc = "art/vr/arcs.svg";
  static constexpr std::string_view kBar = "art/vr/progress_point.svg";

  static inline DUVOConfig deviceConfig;

  Vec2 centerGUI{0};
  Vec2 centerGUIBar{0};
  Vec2 centerIPD{0};
  bool leftEye = false;
  /// The dwell's arcs and its progress mark, centred on `centerGUI` and `centerGUIBar`.
  std::shared_ptr<const Texture> arc;
  std::shared_ptr<const Texture> bar;

  void UpdateCrosshairs();

 private:
  void OnCreate() override;
};

/// Looks around with the accelerometer, on devices without a gyroscope.
class DUVOAccelFallBack : public Component {
 public:
  static void Describe(TypeInfo& type);

  float rotationSpeed = 120;
  float deadZone = 0.07f;

 private:
  void Update() override;
};

}  // namespace pitwall::Zephron
