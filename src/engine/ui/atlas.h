#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/gpu/image.h"
#include "engine/ui/fonts.h"

namespace pitwall {

/// One texture with every glyph and rounded corner in use, each drawn for the very size at which it is shown. That is
/// why a whole screen takes so few draw calls and so simple a shader.
class Atlas {
 public:
  static constexpr int kSide = 2048;

  /// In pixels. `corner` is as in `Coverage`.
  struct Entry {
    Rect area;
    Vec2 corner;
  };

  /// A square with round corners, to be stretched at its middle. All in pixels.
  struct Shape {
    int radius = 0;
    /// The width of its outline; 0 fills it.
    int stroke = 0;
    /// How far its edge fades, inward and outward.
    int blur = 0;

    /// From its outside to where it may be stretched.
    int Corner() const { return std::max(radius + 2 * blur, stroke + blur); }
  };

  Atlas();

  /// `pen` is the position in pixels, of which only the fraction matters.
  const Entry& Glyph(Face face, std::uint32_t glyph, float pixelsPerEm, float pen);
  const Entry& Stamp(Shape shape);

  /// Once it is, entries come out empty until it is cleared.
  bool IsFull() const { return _full; }
  void Clear();
  void Bind(int unit) const { _image.Bind(unit); }

 private:
  const Entry& Add(std::uint64_t key, const Coverage& coverage);

  gpu::Image _image;
  std::unordered_map<std::uint64_t, Entry> _entries;
  IVec2 _cursor{0};
  int _shelfHeight = 0;
  bool _full = false;
};

}  // namespace pitwall
