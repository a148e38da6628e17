/*
 * Builds a split-screen stereo picture and keeps it in step with the chosen headset and the size
 * of the screen. Two eye cameras draw into the halves of one shared texture, and an output camera
 * with a higher depth then draws each half through a lens mesh into its own rectangle of the
 * screen. The rig owns the configuration, but the eye, mesh and crosshair types read static copies
 * of it, so a change has to be shared before anything is rebuilt from it. ClearDirty does both,
 * and SetDevice and SetFixedSize end in it.
 */
#include "vr_input/stereo/duvo_controller.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/sensors.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_painter.h"
#include "engine/render/xr.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"
#include "vr_input/stereo/duvo_gui.h"
#include "vr_input/vr/head_tracking.h"
#include "vr_input/vr/vr_system.h"

namespace pitwall::Zephron {
namespace {

// Both eyes share this texture, so each has 1024 by 1024 of it.
constexpr IVec2 kEyeTexture{2048, 1024};
// Cells along each side of the lens mesh: 20 of them take 21 by 21 vertices.
constexpr int kMeshLines = 20;

// The copies are static, so they serve all rigs at once and hold what was shared last. A change to
// a rig's own deviceConfig does not reach them until this runs.
void ShareConfig(const DUVOConfig& config) {
  DUVOCamera::deviceConfig = config;
  DUVOBarrelMesh::deviceConfig = config;
  DUVOCrosshairs::deviceConfig = config;
}

Camera* CameraOf(const Ref<Object>& object) { return object ? object->Get<Camera>() : nullptr; }

}  // namespace

void DUVOController::Describe(TypeInfo& type) {
  type.Field("crosshairsEnabled", &DUVOController::crosshairsEnabled);
  type.Action("SetDevice", &DUVOController::SetDevice);
  type.Action("SetFixedSize", &DUVOController::SetFixedSize);
}

// The order matters: the configuration and the screen's size come before the eyes and crosshairs
// that read them, and ClearDirty comes last, when there are eyes to lay out.
void DUVOController::Init() {
  // Null until ZpApi has finished its start; the accelerometer fallback below is then not added.
  const BuildProfile* profile = ZpApi::IsInitDone() ? &ZpApi::Settings()->Profile() : nullptr;
  // Each scene has a rig of its own; the headset that the player chose goes on being the one on their head.
  if (const std::optional<DUVOConfig>& chosen = Slot<ChosenHeadset>().config) deviceConfig = *chosen;
  ShareConfig(deviceConfig);
  DUVOGUI::controller = this;
  Object& self = GetObject();
  if (!head) {
    Object& created = Object::Create("DUVOHead", &self);
    created.SetPosition(self.Position());
    head = &created;
  }
  // A gyroscope wins over the accelerometer. Looking for the component first keeps a head that
  // already has one from getting a second.
  if (Slot<pitwall::Device>().hasGyroscope) {
    if (!head->Get<GyroCamera>()) head->Add<GyroCamera>();
  } else if (profile && profile->useAccelerometerNoGyro) {
    if (!head->Get<DUVOAccelFallBack>()) head->Add<DUVOAccelFallBack>();
  }
  Slot<pitwall::Device>().neverSleep = true;

  MeasureScreen();

  for (const bool left : {true, false}) {
    Object& eye = Object::Create(left ? "CameraLeft" : "CameraRight", &self);
    eye.SetPosition(self.Position());
    eye.Add<Camera>();
    eye.Add<DUVOCamera>().leftEye = left;
    (left ? cameraLeft : cameraRight) = &eye;
  }
  // DUVOCamera::Init needs leftEye, which is set by now. The loop walks a copy, so it does not
  // depend on the world's own list staying unchanged.
  for (Component* camera : std::vector(Slot<World>().All<DUVOCamera>())) {
    if (camera->IsLive()) static_cast<DUVOCamera*>(camera)->Init();
  }

  // A failed load does not stop the setup: RenderEye has a plain material to fall back on.
  if (Result<std::shared_ptr<const Material>> loaded = Slot<Resources>().Load<Material>(kMaterial)) {
    mat = **loaded;
  } else {
    LogError("The stereo rig has no lens material: {}", loaded.error().message);
  }

  srcTex = std::make_shared<Texture>(Texture::ForRendering(kEyeTexture));
  Camera* output = self.Get<Camera>();
  if (!output) output = &self.Add<Camera>();
  destTex = output->targetTexture;
  Camera* eyes[] = {CameraOf(cameraLeft), CameraOf(cameraRight)};
  for (Camera* eye : eyes) eye->targetTexture = srcTex;

  // This camera shows no objects itself: its mask is empty and it clears nothing, because
  // RenderFrame does the clearing and drawing in its postRender.
  output->aspect = 1;
  output->background = kBlack;
  output->clear = ClearMode::Nothing;
  output->cullingMask.bits = 0;
  output->orthographic = true;
  // Depths 0, 1 and 2 put the output last, when both halves of srcTex are ready.
  eyes[0]->depth = 0;
  eyes[1]->depth = 1;
  output->depth = std::max(eyes[0]->depth, eyes[1]->depth) + 1;
  output->postRender.Connect(*this, [this](const gpu::Target& target) { RenderFrame(target); });
  // Hooked to the left eye alone, which has the lowest depth, so the interface is ready before
  // either eye shows it.
  eyes[0]->preRender.Connect(*this, [this](const gpu::Target&) { DrawInterface(); });
  for (Camera* eye : eyes) {
    eye->postRender.Connect(*this, [this, eye](const gpu::Target& target) { ShowInterface(*eye, target); });
  }

  // The eyes take over clip planes and background just when the head has a camera itself.
  if (const Camera* headCamera = head->Get<Camera>()) {
    for (Camera* camera : {output, eyes[0], eyes[1]}) {
      camera->nearClip = headCamera->nearClip;
      camera->farClip = headCamera->farClip;
    }
    if (const Camera* vrCamera = VRSystem::GetVRCamera()) {
      for (Camera* eye : eyes) {
        eye->clear = vrCamera->clear;
        eye->background = vrCamera->background;
      }
    }
  }
  // UpdateCrosshairs learns its side from the DUVOCamera on the same object, so that one is added
  // first.
  for (const Ref<Object>& eye : {cameraLeft, cameraRight}) eye->Add<DUVOCrosshairs>();
  if (!Find<AudioListener>()) self.Add<AudioListener>();
  ClearDirty();
}

// The longer side counts as the width however the device is held: 1080 by 1920 also gives 1920 by
// 1080.
void DUVOController::MeasureScreen() {
  const pitwall::Device& device = Slot<pitwall::Device>();
  screenWidthPix = std::max(device.screenSize.x, device.screenSize.y);
  screenHeightPix = std::min(device.screenSize.x, device.screenSize.y);
  DPI = device.ScreenDpi();
}

// Compares the sorted sides, so a mere swap of width and height rebuilds nothing.
void DUVOController::LateUpdate() {
  const IVec2 screen = Slot<pitwall::Device>().screenSize;
  if (std::max(screen.x, screen.y) == screenWidthPix && std::min(screen.x, screen.y) == screenHeightPix) return;
  MeasureScreen();
  ClearDirty();
}

// Before Init there are no eyes and no rectangle to publish; ClearDirty does it at the end of
// Init.
void DUVOController::OnEnable() {
  if (cameraLeft) ShowInterfaceInEyes();
}

void DUVOController::OnDisable() {
  // Another rig may show the eyes by now, as when a scene changes views.
  for (Component* other : Slot<World>().All<DUVOController>()) {
    // The first other live rig takes the interface over, so the reset below does not wipe out its
    // settings.
    if (other == this || !other->IsLive()) continue;
    static_cast<DUVOController*>(other)->ShowInterfaceInEyes();
    return;
  }
  XR& xr = Slot<XR>();
  xr.interfaceSize = IVec2(0);
  xr.interfaceFieldOfView = XR::kInterfaceFieldOfView;
}

void DUVOController::ShowInterfaceInEyes() const {
  // The interface fills an eye's picture, so it spans the eyes' angle and turns with the head as the world does.
  XR& xr = Slot<XR>();
  // Cut to whole pixels just as in DrawInterface, so layout and texture agree: an eye 960.5 pixels
  // wide gives 960 in both.
  xr.interfaceSize = IVec2(rectLeft.Size());
  xr.interfaceFieldOfView = deviceConfig.fieldOfView;
}

void DUVOController::DrawInterface() {
  // At least 1 by 1, so an empty rectangle never asks for a texture without pixels. The texture is
  // kept until the size changes.
  const IVec2 size = glm::max(IVec2(rectLeft.Size()), 1);
  if (!_interface || _interface->Size() != size) _interface = std::make_shared<Texture>(Texture::ForRendering(size));
  const gpu::Target& target = _interface->Target();
  target.Bind();
  target.Clear(kClear);
  Canvas::DrawScreen(target);
}

// Runs after an eye has rendered and binds that eye's pixels alone, since the other eye's picture
// lies in the same texture.
void DUVOController::ShowInterface(const Camera& eye, const gpu::Target& target) const {
  static const Mesh kQuad = Mesh::Quad();
  if (!_interface) return;
  const Rect pixels = eye.PixelRect();
  // The box is one unit wide and high and 2 deep, and the quad stands at depth 1, midway between
  // the clip planes.
  const View view(Mat4(1), glm::orthoLH_NO(-0.5f, 0.5f, -0.5f, 0.5f, 0.0f, 2.0f), pixels);
  target.Bind(pixels);
  MeshPainter(view).Draw(kQuad, {.texture = _interface, .lit = false, .fog = false, .transparent = true, .onTop = true},
                         glm::translate(Mat4(1), Vec3(0, 0, 1)));
}

// Recomputes all that follows from the configuration and the screen. Call it after changing
// either; without eyes it still shares the configuration and updates the crosshairs.
void DUVOController::ClearDirty() {
  // Set before sharing, because pixel sizes such as GetIPDPixels depend on it.
  deviceConfig.DPI = DPI > 0 ? DPI : DUVOConfig::DEFAULT_DPI;
  ShareConfig(deviceConfig);
  if (cameraLeft && cameraRight) {
    const float w = static_cast<float>(deviceConfig.WidthPix());
    const float h = static_cast<float>(deviceConfig.HeightPix());
    const float W = static_cast<float>(screenWidthPix);
    const float H = static_cast<float>(screenHeightPix);
    // The two rectangles meet at the middle of the screen. A picture of 1600 by 900 on a screen of
    // 1920 by 1080 puts the left one at (160, 90) and the right one at (960, 90), both 800 by 900.
    rectLeft = Rect::At({W / 2 - w / 2, H / 2 - h / 2}, {w / 2, h});
    rectRight = Rect::At({W / 2, H / 2 - h / 2}, {w / 2, h});
    // An inactive rig must not take the interface from the one that is showing.
    if (GetObject().IsActiveInHierarchy()) ShowInterfaceInEyes();
    for (const bool left : {true, false}) {
      Object& eye = *(left ? cameraLeft : cameraRight);
      const Vec3 position = eye.LocalPosition();
      // Half the distance, turned from millimetres to metres: 62 gives 0.031 to either side.
      // Height and depth stay as they were.
      eye.SetLocalPosition({deviceConfig.ILD * (left ? -0.0005f : 0.0005f), position.y, position.z});
      eye.Get<Camera>()->fieldOfView = deviceConfig.fieldOfView;
      eye.Get<DUVOCamera>()->UpdateMesh();
    }
  }
  for (DUVOCrosshairs* crosshairs : GetObject().GetAllInChildren<DUVOCrosshairs>(true)) {
    crosshairs->UpdateCrosshairs();
    crosshairs->SetEnabled(crosshairsEnabled);
  }
}

// Replaces the whole configuration, so an earlier SetFixedSize is lost. The choice is stored for
// later rigs, whose own ClearDirty sets the DPI anew.
void DUVOController::SetDevice(int _device) {
  deviceConfig = DUVODevice::GetConfig(_device);
  Slot<ChosenHeadset>().config = deviceConfig;
  ShareConfig(deviceConfig);
  ClearDirty();
}

// The early return spares a rebuild of both meshes when nothing changes.
void DUVOController::SetFixedSize(bool _fixed) {
  if (deviceConfig.fixedSize == _fixed) return;
  deviceConfig.fixedSize = _fixed;
  Slot<ChosenHeadset>().config = deviceConfig;
  ClearDirty();
}

// The viewport is set after the copy, so that each eye keeps to its half of srcTex whatever the
// given camera covers.
void DUVOController::SetCameraSettings(const Camera& _cam) {
  for (const bool left : {true, false}) {
    Camera* eye = CameraOf(left ? cameraLeft : cameraRight);
    if (!eye) continue;
    eye->Settings() = static_cast<const CameraSettings&>(_cam);
    eye->viewport = left ? Vec4(0, 0, 0.5f, 1) : Vec4(0.5f, 0, 0.5f, 1);
  }
}

// Copies field by field, so aspect and depth also stay as the rig set them. The copied cullingMask
// replaces what SetStereoLayers did, which therefore has to be called again afterwards.
void DUVOController::FollowCamera(const Camera& camera) {
  for (Camera* eye : GetCameras()) {
    if (!eye) continue;
    eye->orthographic = camera.orthographic;
    eye->orthographicSize = camera.orthographicSize;
    eye->nearClip = camera.nearClip;
    eye->farClip = camera.farClip;
    eye->cullingMask = camera.cullingMask;
    eye->clear = camera.clear;
    eye->background = camera.background;
    eye->fog = camera.fog;
  }
}

// Takes layer numbers as text, 0 to 31. With "8" and "9" the left eye shows 8 and hides 9, and the
// right eye the reverse. If one of them is unusable the other still applies; -1 means that neither
// was usable.
int DUVOController::SetStereoLayers(std::string_view _leftLayer, std::string_view _rightLayer) {
  const std::optional<int> left = ParseNumber<int>(_leftLayer);
  const std::optional<int> right = ParseNumber<int>(_rightLayer);
  const auto valid = [](std::optional<int> layer) { return layer && *layer >= 0 && *layer < 32; };
  if (!valid(left) && !valid(right)) return -1;
  const auto set = [&](Camera* camera, std::optional<int> shown, std::optional<int> hidden) {
    if (!camera) return;
    if (valid(shown)) camera->cullingMask.Set(*shown, true);
    if (valid(hidden)) camera->cullingMask.Set(*hidden, false);
  };
  set(CameraOf(cameraLeft), left, right);
  set(CameraOf(cameraRight), right, left);
  return 0;
}

// The offset runs along the world's axes and does not turn with the rig: 0.12 up and 0.08 along z.
Vec3 DUVOController::PointOfView() const {
  return GetObject().Position() + Vec3(0, DUVOConfig::neckPivotToEye.y * 0.001f, DUVOConfig::neckPivotToEye.x * 0.001f);
}

Vec3 DUVOController::ForwardDirection() const { return cameraLeft ? cameraLeft->Forward() : GetObject().Forward(); }

std::array<Camera*, 2> DUVOController::GetCameras() const { return {CameraOf(cameraLeft), CameraOf(cameraRight)}; }

DUVOCamera* DUVOController::Eye(bool left) const {
  const Ref<Object>& eye = left ? cameraLeft : cameraRight;
  return eye ? eye->Get<DUVOCamera>() : nullptr;
}

void DUVOController::RenderFrame(const gpu::Target& target) {
  target.Bind();
  // Clears the whole target, so what lies outside the two rectangles is black.
  target.Clear(kBlack);
  RenderEye(true, target);
  RenderEye(false, target);
  // The eyes draw their picture afresh each frame.
  if (srcTex) srcTex->Target().Discard();
  // RenderEye leaves the target bound to one eye's rectangle, so the whole of it is bound again.
  target.Bind();
}

// Draws one half of srcTex through that eye's mesh. The lens values go into a copy of the
// material, so the eyes do not disturb each other or mat.
void DUVOController::RenderEye(bool _leftEye, const gpu::Target& target) {
  DUVOCamera* eye = Eye(_leftEye);
  if (!eye || !eye->mesh || !srcTex) return;
  // At least 1, because it divides below.
  const float width = static_cast<float>(std::max(deviceConfig.Width(), 1));
  const float ipd = deviceConfig.IPD;
  const float side = _leftEye ? 1.0f : -1.0f;
  // Without the lens material the eyes are drawn as they are, which is still a picture for each.
  Material material = mat.value_or(Material{.lit = false, .fog = false, .doubleSided = true, .onTop = true});
  material.texture = srcTex;
  // The right eye's picture starts halfway across the shared texture.
  material.parameters["_SHIFT"] = {_leftEye ? 0.0f : 0.5f, 0, 0, 0};
  // Zero when the lens distance is half the width, as with 62 and 124; otherwise equal and
  // opposite for the two eyes.
  material.parameters["_CONVERGE"] = {side * (width * 0.5f - ipd) / width, 0, 0, 0};
  material.parameters["_AberrationOffset"] = {
      deviceConfig.enableChromaticCorrection ? deviceConfig.chromaticCorrection : 0.0f, 0, 0, 0};
  // Half the lens distance to either side of the middle: 62 on a width of 124 gives 0.25 for the
  // left eye and 0.75 for the right.
  material.parameters["_Center"] = {0.5f - side * ipd * 0.5f / width, 0.5f, 0, 0};

  const Rect& pixels = _leftEye ? rectLeft : rectRight;
  const View view(Mat4(1), glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, 0.0f, 2.0f), pixels);
  target.Bind(pixels);
  MeshPainter(view).Draw(*eye->mesh, material, glm::translate(Mat4(1), Vec3(0, 0, 1)));
}

// The eyes

void DUVOCamera::Init() {
  const float side = leftEye ? -1.0f : 1.0f;
  // ClearDirty later rewrites x alone, so the forward offset of 0.08 set here lasts.
  GetObject().SetLocalPosition({side * deviceConfig.ILD * 0.0005f, 0, DUVOConfig::neckPivotToEye.x * 0.001f});
}

void DUVOCamera::UpdateMesh() {
  if (Camera* camera = GetObject().Get<Camera>()) {
    camera->viewport = leftEye ? Vec4(0, 0, 0.5f, 1) : Vec4(0.5f, 0, 0.5f, 1);
    // One eye has half the width: 120 by 60 gives an aspect of 1. A height of 0 counts as 1 to
    // avoid dividing by it.
    camera->aspect =
        static_cast<float>(deviceConfig.Width()) * 0.5f / static_cast<float>(std::max(deviceConfig.Height(), 1));
  }
  mesh = DUVOBarrelMesh::GenerateMesh(kMeshLines, kMeshLines, leftEye);
}

Mesh DUVOBarrelMesh::GenerateMesh(int _lines, int _columns, bool _leftEye) {
  const DUVOConfig& config = deviceConfig;
  // With both factors at 0 every f below is 1 and the grid stays regular.
  const float k1 = config.enableBarrelDistortion ? config.k1 : 0;
  const float k2 = config.enableBarrelDistortion ? config.k2 : 0;
  const float width = static_cast<float>(config.Width());
  // The lens centre's distance from the inner edge, as a share of one eye's width. IPD 62 on a
  // width of 155 gives 0.4, so the centre is at 0.6 for the left eye and 0.4 for the right. Lenses
  // too far apart for the width fall back to the middle, unless the size is fixed.
  const float r = config.IPD <= width * 0.5f || config.fixedSize ? config.IPD / width : 0.5f;
  const Vec2 c{_leftEye ? 1 - r : r, 0.5f};

  std::vector<Vertex> vertices;
  float largestY = 0;
  float largestX = 0;
  float smallestX = 1;
  for (int i = 0; i <= _lines; ++i) {
    for (int j = 0; j <= _columns; ++j) {
      const float u = static_cast<float>(j) / static_cast<float>(_columns);
      const float v = static_cast<float>(i) / static_cast<float>(_lines);
      const float d2 = (c.x - u) * (c.x - u) + (c.y - v) * (c.y - v);
      // Dividing by f pulls a vertex towards the lens centre, more so the farther out it is. With
      // k1 at 0.4 and k2 at 0, a point 0.5 away has f = 1.1 and lands about 0.45 away.
      const float f = 1 + k1 * d2 + k2 * d2 * d2;
      const Vec3 position{c.x + (u - c.x) / f - 0.5f, c.y + (v - c.y) / f - 0.5f, 0};
      largestY = std::max(largestY, position.y);
      if (_leftEye) smallestX = std::min(smallestX, position.x);
      if (!_leftEye) largestX = std::max(largestX, position.x);
      // The engine counts texture rows from the top.
      vertices.push_back({.position = position, .uv = {u, 1 - v}});
    }
  }
  const float outer = _leftEye ? smallestX - 1 : largestX;
  const float scale = std::max(outer, largestY);
  for (Vertex& vertex : vertices) vertex.position /= scale;

  std::vector<std::uint32_t> indices;
  const auto m = static_cast<std::uint32_t>(_columns);
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(_lines); ++i) {
    for (std::uint32_t j = 0; j < m; ++j) {
      // Rows are m + 1 vertices apart. With 20 columns the first cell gives triangles 0, 1, 21 and
      // 1, 21, 22, which wind opposite ways, so the material has to draw both sides.
      const std::uint32_t n = i * (m + 1) + j;
      indices.insert(indices.end(), {n, n + 1, n + m + 1, n + 1, n + m + 1, n + m + 2});
    }
  }
  return {std::move(vertices), std::move(indices)};
}

// Crosshair places

void DUVOCrosshairs::OnCreate() {
  Resources& resources = Slot<Resources>();
  // A texture that fails to load is logged and stays empty, which UpdateCrosshairs counts as size
  // zero.
  for (auto [texture, path] : {std::pair(&arc, kArc), std::pair(&bar, kBar)}) {
    if (auto loaded = resources.Load<Texture>(path)) {
      *texture = *loaded;
    } else {
      LogError("The stereo rig's crosshair has no {}: {}", path, loaded.error().message);
    }
  }
  UpdateCrosshairs();
}

void DUVOCrosshairs::UpdateCrosshairs() {
  if (const auto* camera = GetObject().Get<DUVOCamera>()) leftEye = camera->leftEye;
  const DUVOConfig& config = deviceConfig;
  // Half the lens distance in pixels, or a quarter of the screen when the lenses are too far apart
  // for the width. IPD 62 at 254 DPI is 620 pixels, so on a screen 1920 wide the centres are at
  // 650 and 1270.
  const float a = config.IPD <= static_cast<float>(config.Width()) * 0.5f
                      ? static_cast<float>(config.GetIPDPixels()) * 0.5f
                      : static_cast<float>(DUVOController::screenWidthPix) * 0.25f;
  centerIPD = {static_cast<float>(DUVOController::screenWidthPix) * 0.5f + (leftEye ? -a : a),
               static_cast<float>(DUVOController::screenHeightPix) * 0.5f};
  const auto half = [](const std::shared_ptr<const Texture>& texture) {
    return texture ? Vec2(texture->Size()) * 0.5f : Vec2(0);
  };
  // Moved back by half the texture's size from the lens centre.
  centerGUI = centerIPD - half(arc);
  centerGUIBar = centerIPD - half(bar);
}

// Accelerometer look

void DUVOAccelFallBack::Describe(TypeInfo& type) {
  type.Field("rotationSpeed", &DUVOAccelFallBack::rotationSpeed);
  type.Field("deadZone", &DUVOAccelFallBack::deadZone);
}

// Pitch and roll come straight from the direction of gravity, which says nothing about yaw, so yaw
// is carried over and then turned by leaning sideways.
void DUVOAccelFallBack::Update() {
  const Vec3 a = Slot<Sensors>().acceleration;
  Object& object = GetObject();
  const float yaw = ToEuler(object.LocalRotation()).y;
  // Held upright, a reading of (0, -1, 0) gives 180 + 180, a full turn, which is level.
  object.SetLocalRotation(FromEuler({glm::degrees(std::atan2(a.z, a.y)) + 180, yaw,
                                     -glm::degrees(std::atan2(a.x, std::sqrt(a.y * a.y + a.z * a.z)))}));
  // Only the lean past the dead zone counts, so turning starts gently: 0.2 with a zone of 0.07 and
  // a speed of 120 gives 15.6 degrees a second.
  const float beyond = std::abs(a.x) - deadZone;
  if (beyond > 0) object.Rotate({0, (a.x < 0 ? -1.0f : 1.0f) * beyond * Time::Delta() * rotationSpeed, 0});
}

}  // namespace pitwall::Zephron
