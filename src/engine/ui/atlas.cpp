/*
 * Packs small coverage pictures of glyphs and rounded squares onto shelves in one square texture.
 * `Glyph` and `Stamp` look up a key first; on a miss they rasterise and pass the result to `Add`,
 * which uploads it and records its area. Returned references point into the map, so they outlive
 * later additions but not `Clear`.
 */
#include "engine/ui/atlas.h"

#include "engine/core/slots.h"
#include "engine/core/string_map.h"

namespace pitwall {
namespace {

/// A glyph is kept for this many positions within a pixel, and for this many sizes to the pixel.
constexpr int kShifts = 3;
constexpr int kSizeSteps = 4;
/// The pixels in the middle of a stamp, which stretch.
constexpr int kMiddle = 2;

// Packs four fields of 16 bits; the mask keeps a negative value out of its neighbours. Stamps have
// kind 0 and glyphs 1 plus their face, so their keys differ.
std::uint64_t Key(int kind, int a, int b, int c) {
  const auto bits = [](int value, int shift) { return static_cast<std::uint64_t>(value & 0xFFFF) << shift; };
  return bits(kind, 48) | bits(a, 32) | bits(b, 16) | bits(c, 0);
}

Coverage Rasterise(Atlas::Shape shape) {
  const int side = 2 * shape.Corner() + kMiddle;
  const float half = static_cast<float>(side) / 2;
  const auto radius = static_cast<float>(shape.radius);
  const auto blur = static_cast<float>(shape.blur);
  const auto within = [&](float distance) {
    return blur > 0 ? glm::smoothstep(-blur, blur, -distance) : Clamp01(0.5f - distance);
  };

  Coverage coverage{IVec2(side)};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The distance to the rounded outline is negative inside. The outline lies `blur` pixels
      // within the picture, so that the outward fade ends at its border.
      const Vec2 beyond = glm::abs(Vec2(x, y) + 0.5f - half) - (half - blur - radius);
      const float distance =
          glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
      const float hole = shape.stroke > 0 ? within(distance + static_cast<float>(shape.stroke)) : 0;
      coverage.pixels.push_back(RoundToInt(255 * (within(distance) - hole)));
    }
  }
  return coverage;
}

}  // namespace

Atlas::Atlas() : _image(IVec2(kSide), gpu::Format::Coverage, nullptr) {}

const Atlas::Entry& Atlas::Glyph(Face face, std::uint32_t glyph, float pixelsPerEm, float pen) {
  // 13.3 pixels become 53 quarter steps, so the glyph is drawn at 13.25.
  const int size = RoundToInt(pixelsPerEm * kSizeSteps);
  const int shift = std::min(Saturate(glm::fract(pen) * kShifts), kShifts - 1);
  const std::uint64_t key = Key(1 + static_cast<int>(face), static_cast<int>(glyph), size, shift);
  if (const Entry* known = Lookup(_entries, key)) return *known;
  return Add(key, Slot<Fonts>().Rasterise(face, glyph, static_cast<float>(size) / kSizeSteps,
                                          static_cast<float>(shift) / kShifts));
}

const Atlas::Entry& Atlas::Stamp(Shape shape) {
  const std::uint64_t key = Key(0, shape.radius, shape.stroke, shape.blur);
  if (const Entry* known = Lookup(_entries, key)) return *known;
  return Add(key, Rasterise(shape));
}

void Atlas::Clear() {
  _entries.clear();
  _cursor = IVec2(0);
  _shelfHeight = 0;
  _full = false;
}

const Atlas::Entry& Atlas::Add(std::uint64_t key, const Coverage& coverage) {
  // An empty rim keeps neighbours from bleeding into each other.
  const IVec2 padded = coverage.size + 2;
  // A full row starts a new shelf below the tallest picture of the last one.
  if (_cursor.x + padded.x > kSide) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
  _full |= padded.x > kSide || _cursor.y + padded.y > kSide;
  // The empty entry is stored too, so asking again does not rasterise again.
  if (_full) return _entries[key];

  // The zeros form the rim and also overwrite old pixels, since `Clear` does not wipe the texture.
  std::vector<std::uint8_t> pixels(padded.x * padded.y);
  for (int y = 0; y < coverage.size.y; ++y) {
    std::copy_n(coverage.pixels.begin() + y * coverage.size.x, coverage.size.x,
                pixels.begin() + (y + 1) * padded.x + 1);
  }
  _image.Update(_cursor, padded, pixels.data());
  const Entry entry{Rect::At(_cursor + 1, coverage.size), coverage.corner};
  _cursor.x += padded.x;
  _shelfHeight = std::max(_shelfHeight, padded.y);
  return _entries[key] = entry;
}

}  // namespace pitwall
