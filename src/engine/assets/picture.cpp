/*
 * Turns PNG, JPEG and SVG bytes into RGBA pixels, and pixels back into PNG. `Decode` picks the
 * format by content, reads the stated size and checks it before SDL_image unpacks anything; all
 * three ways then meet in `FromSurface`, which checks the real size and copies the rows. SDL
 * surfaces and streams are held by owners, so early returns free them too.
 */
#include "engine/assets/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/core/files.h"

namespace pitwall {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// 64 MiB, which also keeps sizes within the int that `Open` casts to.
constexpr std::size_t kMaxFileBytes = 64 << 20;

Stream Open(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

int BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  double value = 0;
  // Summed as a double because four bytes can exceed an int; the bytes 01 00 give 1 * 256 + 0 =
  // 256.
  for (const char byte : bytes.substr(at, count)) value = value * 256 + static_cast<unsigned char>(byte);
  return Saturate(value);
}

std::optional<IVec2> PngSize(std::string_view bytes) {
  // The height ends at byte 24, so this length covers both reads below.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return IVec2{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

std::optional<IVec2> JpegSize(std::string_view bytes) {
  for (std::size_t at = 2; at + 9 <= bytes.size() && BigEndian(bytes, at, 1) == 0xFF;) {
    const int marker = BigEndian(bytes, at + 1, 1);
    // These three codes lie in the range of frame headers but start other segments.
    const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startsFrame) return IVec2{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    // A segment's length counts its own two bytes but not the marker's, so a length of 16 moves on
    // by 18. A doubled 0xFF is padding and moves on by one.
    at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return std::nullopt;
}

Result<> CheckSize(std::optional<IVec2> size) {
  if (!size || size->x < 1 || size->y < 1) return Fail("the picture is damaged");
  if (std::max(size->x, size->y) > Picture::kMaxSide) {
    return Fail("the picture is {}x{}; no side may be above {}", size->x, size->y, Picture::kMaxSide);
  }
  return {};
}

/// Takes over the surface, which is null when decoding failed.
Result<Picture> FromSurface(SDL_Surface* decoded) {
  const Surface source{decoded, SDL_FreeSurface};
  if (!source) return Fail("the picture is damaged: {}", SDL_GetError());
  // A header may state another size than the decoder produced, so the surface itself is checked
  // too.
  PITWALL_TRY(CheckSize(IVec2{source->w, source->h}));
  const Surface rgba{SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
  if (!rgba) return Fail("cannot convert the picture: {}", SDL_GetError());

  Picture picture({rgba->w, rgba->h});
  // Row by row, because a surface may pad its rows so that `pitch` exceeds the width in bytes.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&picture.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                rgba->w * sizeof(Picture::Pixel));
  }
  return picture;
}

/// The size that the root element states. The decoder cannot tell it without drawing at that size.
std::optional<IVec2> SvgSize(std::string_view svg) {
  const std::size_t begin = svg.find("<svg");
  if (begin == svg.npos) return std::nullopt;
  const std::string root(svg.substr(begin, svg.find('>', begin) - begin));
  const auto value = [&](std::string_view name) {
    const std::size_t at = root.find(name);
    // The extra 1 skips the opening quote; the clamp keeps the pointer on the text's end when
    // nothing follows.
    return at == root.npos ? "" : root.c_str() + std::min(root.size(), at + name.size() + 1);
  };
  Vec2 size{0};
  if (SDL_sscanf(value(" width="), "%f", &size.x) != 1 || SDL_sscanf(value(" height="), "%f", &size.y) != 1) {
    Vec2 corner{0};
    // Without both attributes the view box decides: "0 0 24 16" gives 24 by 16.
    if (SDL_sscanf(value("viewBox="), "%f %f %f %f", &corner.x, &corner.y, &size.x, &size.y) != 4) return std::nullopt;
  }
  return IVec2{Saturate(std::ceil(size.x)), Saturate(std::ceil(size.y))};
}

}  // namespace

Picture::Picture(IVec2 size, Color fill) : _size(glm::max(size, 0)), _pixels(_size.x * _size.y, fill.ToBytes()) {}

Result<Picture> Picture::Decode(std::string_view bytes, std::string_view) {
  if (bytes.size() > kMaxFileBytes) return Fail("the picture's file is too large");
  if (bytes.starts_with("\x89PNG")) {
    PITWALL_TRY(CheckSize(PngSize(bytes)));
    return FromSurface(IMG_LoadPNG_RW(Open(bytes).get()));
  }
  if (bytes.starts_with("\xFF\xD8")) {
    PITWALL_TRY(CheckSize(JpegSize(bytes)));
    return FromSurface(IMG_LoadJPG_RW(Open(bytes).get()));
  }
  const std::optional<IVec2> size = SvgSize(bytes);
  if (!size) return Fail("not a PNG, JPEG or SVG picture");
  PITWALL_TRY(CheckSize(size));
  return FromSvg(bytes, *size);
}

Result<Picture> Picture::FromSvg(std::string_view svg, IVec2 size) {
  if (svg.size() > kMaxFileBytes || svg.find("<svg") == svg.npos) return Fail("not an SVG picture");
  // A side of 0 or less becomes 4096, and 5000 is cut to 4096.
  const auto limit = [](int side) { return side > 0 ? std::min(side, kMaxSide) : kMaxSide; };
  return FromSurface(IMG_LoadSizedSVG_RW(Open(svg).get(), limit(size.x), limit(size.y)));
}

void Picture::FlipVertically() {
  // An odd middle row stays: with height 5, rows 0 and 4 swap, then 1 and 3.
  for (int y = 0; y < _size.y / 2; ++y) {
    Pixel* row = &At(0, y);
    std::swap_ranges(row, row + _size.x, &At(0, _size.y - 1 - y));
  }
}

Result<std::string> Picture::EncodePng() const {
  const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _size.x, _size.y, 32,
                                                           _size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface};
  // Room for pixels that do not compress at all, their row filters and the file's framing.
  std::string png(_pixels.size() * (sizeof(Pixel) + 2) + 1024, '\0');
  const Stream stream{SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose};
  // The 0 leaves the stream open, since its position afterwards is the length of the file.
  if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
    return Fail("cannot encode the picture: {}", SDL_GetError());
  }
  png.resize(SDL_RWtell(stream.get()));
  return png;
}

Result<> Picture::SavePng(const std::filesystem::path& path) const {
  const Result<std::string> png = EncodePng();
  PITWALL_TRY(png);
  return WriteFile(path, *png);
}

}  // namespace pitwall
