#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace pitwall {

/// Draws the world through its cameras. `Slot<Renderer>()`; only `Draw` needs an open window.
class Renderer {
 public:
  Renderer();

  /// Draws every live camera, and leaves the whole of `screen` bound. With no camera it is cleared to black.
  void Draw(const gpu::Target& screen);

 private:
  void Draw(Camera& camera, const gpu::Target& target, bool targetIsFresh);
  void DrawSky(const View& view, float farClip) const;

  Mesh _skyDome;
};

}  // namespace pitwall
