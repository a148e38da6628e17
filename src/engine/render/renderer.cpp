/*
 * Draws the world once for each live camera, in order of depth, to the camera's texture or to the
 * screen. Each pass collects the drawables into a list made for that camera's view, clears the
 * target, then draws opaque things, the sky and transparent things. `screenIsFresh` links the
 * passes: the first camera on the screen clears all of it, and later ones clear through their own
 * viewport.
 */
#include "engine/render/renderer.h"

#include "engine/render/drawable.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_painter.h"
#include "engine/scene/world.h"

namespace pitwall {
namespace {

/// A tent of radius 1 that is clear at the horizon and solid from a height of 1 on.
Mesh SkyDome() {
  constexpr std::uint32_t kSides = 16;
  std::vector<Vertex> vertices{{.position = kUp * 2.0f}};
  std::vector<std::uint32_t> indices;
  for (std::uint32_t side = 0; side < kSides; ++side) {
    const Vec3 foot = AngleAxis(360.0f * side / kSides, kUp) * kForward;
    vertices.push_back({.position = foot, .color = kWhite.WithAlpha(0).ToBytes()});
    vertices.push_back({.position = foot + kUp});
    // Feet have odd indices and the tops above them even ones, after the apex at 0. The last side
    // has `here` 31 and `next` 1, which closes the ring.
    const std::uint32_t here = 1 + side * 2;
    const std::uint32_t next = 1 + (side + 1) % kSides * 2;
    indices.insert(indices.end(), {here, here + 1, next + 1, here, next + 1, next, here + 1, 0, next + 1});
  }
  return {std::move(vertices), std::move(indices)};
}

std::vector<Camera*> CamerasInOrder() {
  std::vector<Camera*> cameras;
  for (Camera* camera : FindAll<Camera>()) {
    // Inserting after equals keeps cameras of the same depth in the order in which they were
    // found.
    if (camera->IsLive()) cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);
  }
  return cameras;
}

std::optional<Color> ClearColor(const Camera& camera, const View& view) {
  // The dome is clear at the horizon, so the fog colour shows through there and distant fogged
  // things blend into it.
  if (camera.clear == ClearMode::Sky) return view.atmosphere.fogColor;
  if (camera.clear == ClearMode::Color) return camera.background;
  return std::nullopt;
}

}  // namespace

Renderer::Renderer() : _skyDome(SkyDome()) {}

void Renderer::Draw(const gpu::Target& screen) {
  bool screenIsFresh = true;
  for (Camera* camera : CamerasInOrder()) {
    if (const std::shared_ptr<const Texture> texture = camera->targetTexture) {
      Draw(*camera, texture->Target(), false);
    } else {
      Draw(*camera, screen, std::exchange(screenIsFresh, false));
    }
  }
  // The last camera may have left a texture or a part of the screen bound.
  screen.Bind();
  if (screenIsFresh) screen.Clear(kBlack);
}

void Renderer::Draw(Camera& camera, const gpu::Target& target, bool targetIsFresh) {
  // Comes before the view is made, so that what a handler changes on the camera counts in this
  // picture.
  camera.preRender.Emit(target);
  const View view = camera.ViewFor(target.Size(), Environment::Current());
  DrawList list(view);
  for (const Component* drawable : Slot<World>().All<Drawable>()) {
    if (drawable->IsLive() && camera.cullingMask.Has(drawable->GetObject().layer)) {
      static_cast<const Drawable*>(drawable)->AddTo(list);
    }
  }

  // The first camera clears all of the screen, which is also faster than clearing a part of it.
  if (targetIsFresh) {
    target.Bind();
    target.Clear(ClearColor(camera, view).value_or(kBlack));
  }
  target.Bind(view.viewport);
  if (!targetIsFresh && camera.clear != ClearMode::Nothing) target.Clear(ClearColor(camera, view));

  list.DrawOpaque();
  // Follows the opaque things, and precedes the transparent ones so that they blend over it.
  if (camera.clear == ClearMode::Sky && !view.IsOrthographic()) DrawSky(view, camera.farClip);
  list.DrawTransparent();
  camera.postRender.Emit(target);
}

void Renderer::DrawSky(const View& view, float farClip) const {
  // The dome is solid from height 1, so the full sky colour starts at `skyAngle` above the
  // horizon: at 45 degrees the tangent is 1 and height equals radius.
  const Vec3 size = Vec3(1, std::tan(glm::radians(view.atmosphere.skyAngle)), 1) * farClip * 0.85f;
  MeshPainter(view).Draw(_skyDome, {.color = view.atmosphere.skyColor, .lit = false, .fog = false, .transparent = true},
                         glm::scale(glm::translate(Mat4(1), view.Eye()), size));
}

}  // namespace pitwall
