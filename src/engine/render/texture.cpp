/*
 * Keeps a picture on the CPU until `Bind` needs it, then uploads a premultiplied copy; later binds
 * reuse the GPU image until `Update` clears the flag. A texture from `ForRendering` has no pixels
 * of its own: binding it resolves its `Target`, which is created at first use.
 */
#include "engine/render/texture.h"

#include "engine/render/gpu/state.h"

namespace pitwall {
namespace {

/// Filtering straight alpha would let the colour of clear pixels bleed into edges.
Picture Premultiplied(Picture picture) {
  if (picture.IsEmpty()) return Picture({1, 1});
  for (Picture::Pixel& pixel : picture.Pixels()) {
    // Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives 25727 /
    // 255 = 100. Opaque pixels would come out unchanged, so they are skipped.
    if (pixel.a < 255) pixel = {(glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a};
  }
  return picture;
}

}  // namespace

Result<Texture> Texture::Decode(std::string_view bytes, std::string_view path) {
  Result<Picture> picture = Picture::Decode(bytes, path);
  PITWALL_TRY(picture);
  return Texture(*std::move(picture));
}

Texture::Texture(Picture picture, gpu::Sampling sampling)
    : _picture(std::move(picture)), _size(_picture.Size()), _sampling(sampling) {}

Texture Texture::ForRendering(IVec2 size) {
  Texture texture{Picture()};
  texture._size = size;
  texture._rendered = true;
  return texture;
}

void Texture::Update(Picture picture) {
  _picture = std::move(picture);
  _size = _picture.Size();
  _rendered = _uploaded = false;
}

void Texture::Bind(int unit) const {
  if (_rendered) return Target().Resolve().Bind(unit);
  if (!std::exchange(_uploaded, true)) {
    const Picture picture = Premultiplied(_picture);
    // Compares with the converted picture rather than `_size`, because an empty source has become
    // 1 by 1 by now. Frames of one size share a GPU image.
    if (!_image || _image->Size() != picture.Size())
      _image.emplace(picture.Size(), gpu::Format::Rgba, nullptr, _sampling);
    _image->Update({0, 0}, picture.Size(), picture.Pixels().data());
  }
  _image->Bind(unit);
}

const gpu::Target& Texture::Target() const {
  if (!_target) _target.emplace(_size, gpu::AffordableSamples());
  return *_target;
}

}  // namespace pitwall
