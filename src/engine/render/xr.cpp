/*
 * Switches the display device between frames and puts the two eyes' pictures together on the
 * screen. A requested name waits in `_pending` until `BeginFrame`, so the mode does not change
 * halfway through a frame. `DrawStereo` has each eye drawn into its `EyeTarget`, and `Present`
 * then copies both side by side.
 */
#include "engine/render/xr.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/slots.h"
#include "engine/render/mesh_painter.h"
#include "engine/render/texture.h"

namespace pitwall {

bool XR::IsCarried(std::string_view device) const { return device == kNone || device == kSplit; }

IVec2 XR::ViewPixels(IVec2 screenSize) const {
  if (IsStereo()) return EyeSize(screenSize);
  return interfaceSize.x > 0 ? interfaceSize : screenSize;
}

void XR::LoadDeviceByName(std::string_view device) { _pending = device; }

void XR::BeginFrame() {
  if (_pending.empty()) return;
  // A name that is not carried is dropped, and the loaded device stays as it was.
  if (IsCarried(_pending)) {
    _loaded = _pending;
    if (_loaded == kNone) _enabled = false;
  }
  _pending.clear();
}

const gpu::Target& XR::EyeTarget(int eye, const gpu::Target& screen) {
  std::shared_ptr<Texture>& texture = _eyes[eye < 0 ? 0 : 1];
  const IVec2 size = EyeSize(screen.Size());
  // The texture is kept from frame to frame and replaced only when the window's size changes the
  // eye's.
  if (!texture || texture->Size() != size) texture = std::make_shared<Texture>(Texture::ForRendering(size));
  return texture->Target();
}

void XR::Present(const gpu::Target& screen) {
  static const Mesh kQuad = Mesh::Quad();
  // Halves are whole pixels: a window 1281 wide gives two of 640, and the last column keeps the
  // black of the clear.
  const Vec2 half = Vec2(EyeSize(screen.Size()));
  screen.Bind();
  screen.Clear(kBlack);
  for (int side = 0; side < 2; ++side) {
    const Rect pixels = Rect::At({half.x * static_cast<float>(side), 0}, half);
    const View view(Mat4(1), glm::orthoLH_NO(-0.5f, 0.5f, -0.5f, 0.5f, 0.0f, 2.0f), pixels);
    screen.Bind(pixels);
    MeshPainter(view).Draw(kQuad, {.texture = _eyes[side], .lit = false, .fog = false, .onTop = true},
                           glm::translate(Mat4(1), Vec3(0, 0, 1)));
  }
  // Later drawing gets the whole screen again, not just the right half.
  screen.Bind();
}

}  // namespace pitwall
