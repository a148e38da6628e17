#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/ray.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace pitwall {

/// A set of layers. Written as "all", "none", "0 5", or "all -5" for all but one.
struct CullingMask {
  std::uint32_t bits = ~0u;

  bool Has(int layer) const { return bits >> layer & 1; }
  void Set(int layer, bool shown) { bits = (bits & ~(1u << layer)) | std::uint32_t{shown} << layer; }
};

enum class ClearMode { Sky, Color, Depth, Nothing };

/// Everything about a camera that another can take over.
struct CameraSettings {
  /// Vertical, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height that an orthographic camera shows.
  float orthographicSize = 5;
  float nearClip = 0.5f;
  float farClip = 4000;
  /// Width over height; that of the viewport unless given.
  std::optional<float> aspect;
  /// Moves the picture right and up by these shares of its size, without turning the camera.
  Vec2 lensShift{0};
  /// Takes the place of all the above.
  std::optional<Mat4> customProjection;

  /// Left, top, width and height as shares of the target.
  Vec4 viewport{0, 0, 1, 1};
  /// Cameras draw from the lowest depth to the highest.
  float depth = 0;
  CullingMask cullingMask;
  ClearMode clear = ClearMode::Sky;
  Color background = kBlack;
  bool fog = true;
  /// A `Texture::ForRendering`; null for the screen.
  std::shared_ptr<const Texture> targetTexture;
};

/// Draws the world as seen along its object's z axis. Screen points are pixels from the top left.
class Camera : public Component, public CameraSettings {
 public:
  static void Describe(TypeInfo& type);

  /// The live camera tagged "MainCamera", else the one that draws to the screen last; null when there is none.
  static Camera* Main();

  /// Both get the target that the camera draws into. In `postRender`, a `MeshPainter` can draw on top.
  Signal<const gpu::Target&> preRender;
  Signal<const gpu::Target&> postRender;

  CameraSettings& Settings() { return *this; }
  Result<> Validate() const override;

  View ViewFor(IVec2 targetSize, const Atmosphere& atmosphere = {}) const;
  /// The viewport in pixels.
  Rect PixelRect() const { return CurrentView().viewport; }
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;
  /// Nothing for a point behind the camera.
  std::optional<Vec2> WorldToScreenPoint(Vec3 point) const;

 private:
  Mat4 Projection(float viewportAspect, bool forEye) const;
  View CurrentView() const;
};

}  // namespace pitwall
