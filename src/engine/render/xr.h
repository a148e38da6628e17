#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pitwall {

namespace gpu {
class Target;
}
class Texture;

/// The engine's head-mounted display devices, loaded by name. `Slot<XR>()`.
///
/// This build carries one: "split", which draws every camera twice, side by side, from two eyes half `eyeDistance`
/// to the left and right of it, and the interface once for each eye. "None" is no device.
class XR {
 public:
  static constexpr std::string_view kNone = "None";
  static constexpr std::string_view kSplit = "split";

  /// Metres between the eyes.
  float eyeDistance = 0.062f;
  /// The angle that the interface's height spans in each eye, in degrees: the one scale by which the interface turns
  /// with the head, whichever camera draws the scene. The engine's eyes take a camera's own angle, so the interface
  /// keeps the angle that a camera has unless it is told otherwise.
  static constexpr float kInterfaceFieldOfView = 60;

  /// How far the interface is drawn from the middle of each eye, in pixels, so that it stays in one place in the
  /// world while the head turns.
  Vec2 interfaceShift{0};
  /// See `kInterfaceFieldOfView`; a headset that the game draws by itself sets its eyes' angle.
  float interfaceFieldOfView = kInterfaceFieldOfView;
  /// One eye's pixels while the game draws a headset's eyes by itself, without a device: the interface lays out for
  /// them and is drawn by whoever draws the eyes. Zero otherwise.
  IVec2 interfaceSize{0};

  bool IsCarried(std::string_view device) const;
  /// Takes effect at the start of the next frame; a device that is not carried never loads.
  void LoadDeviceByName(std::string_view device);
  const std::string& LoadedDeviceName() const { return _loaded; }
  /// Rendering for the device is on. It cannot be while no device is loaded.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled) { _enabled = enabled && _loaded != kNone; }
  bool IsStereo() const { return _enabled && _loaded == kSplit; }
  /// Whether the interface is shown to each eye, by the device or by the game.
  bool ShowsInterfaceToEyes() const { return IsStereo() || interfaceSize.x > 0; }
  /// The pixels that the interface and the screen's cameras have: the window's, or one eye's.
  IVec2 ViewPixels(IVec2 screenSize) const;

  /// Once a frame, before the rest.
  void BeginFrame();

  /// How far the drawing eye lies to the right of the camera, in metres.
  float EyeOffset() const { return static_cast<float>(_eye) * eyeDistance * 0.5f; }
  /// The pixels that one eye's picture has.
  static IVec2 EyeSize(IVec2 screenSize) { return {std::max(screenSize.x / 2, 1), std::max(screenSize.y, 1)}; }

  /// Draws a frame for both eyes: `draw` once for each into its own target, which then fills its half of `screen`.
  template <class Draw>
  void DrawStereo(const gpu::Target& screen, Draw draw) {
    for (int eye : {-1, 1}) {
      _eye = eye;
      draw(EyeTarget(eye, screen));
    }
    _eye = 0;
    Present(screen);
  }

 private:
  const gpu::Target& EyeTarget(int eye, const gpu::Target& screen);
  void Present(const gpu::Target& screen);

  std::string _loaded{kNone};
  std::string _pending;
  bool _enabled = false;
  int _eye = 0;
  std::shared_ptr<Texture> _eyes[2];
};

}  // namespace pitwall
