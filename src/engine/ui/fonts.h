#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/result.h"

namespace pitwall {

enum class Face { Regular, Semibold, Bold, Icons };

/// One glyph of a shaped text, measured in ems.
struct ShapedGlyph {
  std::uint32_t id;
  /// The offset of its first byte in the text.
  std::uint32_t cluster;
  float advance;
  Vec2 offset;
};

/// One byte to the pixel. `corner` leads from the pen on the baseline to the top left pixel.
struct Coverage {
  IVec2 size{0};
  IVec2 corner{0};
  std::vector<std::uint8_t> pixels;
};

/// The game's typefaces. `Slot<Fonts>()`.
class Fonts {
 public:
  /// Of a capital letter, in ems.
  static constexpr float kCapHeight = 0.727f;

  static Result<std::unique_ptr<Fonts>> Open();
  ~Fonts();

  /// With figures of equal width. In `Face::Icons` the name of an icon becomes its one glyph.
  std::vector<ShapedGlyph> Shape(Face face, std::string_view text);
  /// `shift` moves the glyph to the right by a part of a pixel.
  Coverage Rasterise(Face face, std::uint32_t glyph, float pixelsPerEm, float shift);

  /// For tests and benchmarks.
  std::int64_t TextsShaped() const { return _textsShaped; }

 private:
  struct Libraries;

  Fonts();

  std::unique_ptr<Libraries> _libraries;
  std::int64_t _textsShaped = 0;
};

}  // namespace pitwall
