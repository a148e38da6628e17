#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/picture.h"
#include "engine/render/gpu/image.h"
#include "engine/render/gpu/target.h"

namespace pitwall {

/// A picture to draw with, or one that is drawn into. It asks nothing of the GPU until it is first bound, so a game
/// that never draws needs no context. Shaders read it with premultiplied alpha.
class Texture {
 public:
  static Result<Texture> Decode(std::string_view bytes, std::string_view path);
  explicit Texture(Picture picture, gpu::Sampling sampling = {gpu::Filter::Mipmaps});
  /// One for a camera to draw into.
  static Texture ForRendering(IVec2 size);

  IVec2 Size() const { return _size; }
  /// The texture coordinates of the top left (`min`) and bottom right (`max`) corners. What was rendered lies bottom
  /// up.
  Rect Corners() const { return _rendered ? Rect{{0, 1}, {1, 0}} : Rect{{0, 0}, {1, 1}}; }
  /// The pixels that it was given; empty for one that is rendered.
  const Picture& Source() const { return _picture; }

  /// Replaces the pixels, as for each frame of a video.
  void Update(Picture picture);

  void Bind(int unit = 0) const;
  /// Of a texture `ForRendering`.
  const gpu::Target& Target() const;

 private:
  Picture _picture;
  IVec2 _size;
  gpu::Sampling _sampling;
  bool _rendered = false;
  mutable bool _uploaded = false;
  mutable std::optional<gpu::Image> _image;
  mutable std::optional<gpu::Target> _target;
};

}  // namespace pitwall
