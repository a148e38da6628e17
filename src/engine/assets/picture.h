#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/result.h"

namespace pitwall {

/// RGBA pixels with straight alpha, top row first.
class Picture {
 public:
  using Pixel = glm::u8vec4;

  /// No side of a decoded picture is longer; a file that claims more is refused before it is unpacked.
  static constexpr int kMaxSide = 4096;

  Picture() = default;
  explicit Picture(IVec2 size, Color fill = kClear);

  /// From PNG, JPEG or SVG, told apart by content. Safe for outside bytes.
  static Result<Picture> Decode(std::string_view bytes, std::string_view path = {});
  /// Draws SVG as large as fits into `size`, keeping its shape. A side of 0 sets no limit.
  static Result<Picture> FromSvg(std::string_view svg, IVec2 size);

  IVec2 Size() const { return _size; }
  bool IsEmpty() const { return _pixels.empty(); }
  std::span<Pixel> Pixels() { return _pixels; }
  std::span<const Pixel> Pixels() const { return _pixels; }
  Pixel& At(int x, int y) { return _pixels[y * _size.x + x]; }
  Pixel At(int x, int y) const { return _pixels[y * _size.x + x]; }

  void FlipVertically();
  Result<std::string> EncodePng() const;
  Result<> SavePng(const std::filesystem::path& path) const;

 private:
  IVec2 _size{0};
  std::vector<Pixel> _pixels;
};

}  // namespace pitwall
