#pragma once

#include "engine/core/math.h"
#include "engine/render/gpu/handle.h"

namespace pitwall::gpu {

/// `Coverage` has one byte to the pixel, which a shader reads in all four channels: premultiplied white.
enum class Format { Rgba, Coverage };
enum class Filter { Nearest, Linear, Mipmaps };

struct Sampling {
  Filter filter = Filter::Linear;
  bool repeat = false;
};

/// Pixels on the GPU. Components hold a `Texture`, which makes its image when it is first drawn.
class Image {
 public:
  /// `pixels` are tightly packed rows, the first at v = 0. Null leaves them undefined.
  Image(IVec2 size, Format format, const void* pixels, Sampling sampling = {});

  void Update(IVec2 corner, IVec2 size, const void* pixels);
  void Bind(int unit = 0) const;
  IVec2 Size() const { return _size; }

 private:
  friend class Target;

  Handle<Kind::Texture> _handle = Handle<Kind::Texture>::New();
  IVec2 _size;
  Format _format;
  bool _mipmaps;
};

}  // namespace pitwall::gpu
