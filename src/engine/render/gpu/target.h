#pragma once

#include <optional>

#include "engine/assets/picture.h"
#include "engine/core/color.h"
#include "engine/render/gpu/handle.h"
#include "engine/render/gpu/image.h"

namespace pitwall::gpu {

/// Something to draw into, with a depth buffer. Rectangles are in pixels from the top left.
class Target {
 public:
  /// The window's own buffer.
  static Target Screen(IVec2 pixelSize);
  /// An off-screen one, anti-aliased if `samples` is above 0.
  explicit Target(IVec2 size, int samples = 0);

  IVec2 Size() const { return _size; }
  Rect Whole() const { return {{0, 0}, _size}; }

  /// From now on drawing goes here, with clip space spread over `viewport`.
  void Bind(const Rect& viewport) const;
  void Bind() const { Bind(Whole()); }
  /// Keeps drawing and clearing inside `area` until the next `Bind` or `Clip`.
  void Clip(const Rect& area) const;
  /// Clears the depth of the bound target, and its colour if one is given.
  void Clear(std::optional<Color> color) const;
  /// Lets the GPU drop what was drawn off screen here, which nothing reads again before it is drawn anew. Binds this
  /// target.
  void Discard() const;

  /// What was drawn off screen, bottom row first. The bound target stays bound.
  const Image& Resolve() const;
  /// What was drawn, made opaque.
  Picture Read() const;

 private:
  Target() = default;
  glm::ivec4 FromBottomLeft(const Rect& area) const;

  IVec2 _size{0};
  std::optional<Image> _image;
  Handle<Kind::Renderbuffer> _depth;
  Handle<Kind::Renderbuffer> _samples;
  Handle<Kind::Framebuffer> _drawn;
  Handle<Kind::Framebuffer> _resolved;  ///< Only with anti-aliasing.
};

}  // namespace pitwall::gpu
