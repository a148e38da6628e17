/*
 * Creates a GL texture with immutable storage and fixed sampling, and fills it through one upload
 * path that the constructor and later edits share. Both bind the texture to the editing unit
 * first, because the GL calls act on whatever the active unit holds. That unit stays active
 * afterwards.
 */
#include "engine/render/gpu/image.h"

#include <GLES3/gl3.h>

#include <bit>

namespace pitwall::gpu {
namespace {

/// Images are edited on a unit of their own, which leaves those bound for drawing alone.
constexpr int kEditingUnit = 15;

}  // namespace

Image::Image(IVec2 size, Format format, const void* pixels, Sampling sampling)
    : _size(size), _format(format), _mipmaps(sampling.filter == Filter::Mipmaps) {
  Bind(kEditingUnit);
  // A full chain has one level for each bit of the longer side: 256 by 64 gives 9, from 256 down
  // to 1.
  const int levels = _mipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, format == Format::Rgba ? GL_RGBA8 : GL_R8, size.x, size.y);

  const GLint filter = sampling.filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  if (format == Format::Coverage) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  if (pixels) Update({0, 0}, size, pixels);
}

void Image::Update(IVec2 corner, IVec2 size, const void* pixels) {
  Bind(kEditingUnit);
  // GL expects rows to start at multiples of 4 bytes unless told otherwise, which would skew a
  // `Coverage` image 5 pixels wide.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, _format == Format::Rgba ? GL_RGBA : GL_RED,
                  GL_UNSIGNED_BYTE, pixels);
  // The upload reached level 0 alone, so the smaller levels have to be rebuilt from it.
  if (_mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Image::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _handle);
}

}  // namespace pitwall::gpu
