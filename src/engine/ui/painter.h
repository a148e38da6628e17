#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/target.h"
#include "engine/ui/atlas.h"
#include "engine/ui/box.h"
#include "engine/ui/placement.h"

namespace pitwall {

class Texture;

/// What a shape is painted with.
struct Brush {
  Color color;
  std::optional<Color> colorTo;
  bool sideways = false;
  /// The width of an outline; 0 fills the shape.
  float stroke = 0;
  float blur = 0;
  /// The part `uv` of it is spread over the shape.
  const Texture* texture = nullptr;
  Rect uv{{0, 0}, {1, 1}};
};

/// Collects what widgets paint, in their own units, and draws it in as few calls as pictures and clipping allow.
/// It needs a graphics context. `Slot<Painter>()`.
class Painter {
 public:
  Painter();

  /// Draws what `paint` paints. It is asked again if the atlas had to be emptied.
  void Draw(const gpu::Target& target, float pixelsPerUnit, const std::function<void()>& paint) {
    Draw(target, pixelsPerUnit, Vec2(0), paint);
  }
  /// With everything moved by `shift` pixels.
  void Draw(const gpu::Target& target, float pixelsPerUnit, Vec2 shift, const std::function<void()>& paint);

  /// For all that is painted next.
  void Place(const Placement& placement);

  void DrawSurface(const Rect& rect, const Surface& surface);
  void DrawBox(const Rect& rect, float radius, const Brush& brush);
  /// That share of the round shape inside `rect`, clockwise from the top.
  void DrawPie(const Rect& rect, float share, const Brush& brush);
  /// `pen` is on the baseline.
  void DrawGlyph(Face face, std::uint32_t glyph, Vec2 pen, float size, Color color);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 atlas;
    Vec2 uv;
    glm::u8vec4 color;
  };
  struct Batch {
    const Texture* texture;
    Rect clip;
    int first;
  };

  // Between `ToPixels` and `Emit` positions are in pixels but not yet scaled or turned, on the target's pixel grid.
  Vec2 ToPixels(Vec2 local) const { return local * _pixelsPerUnit + _gridPhase; }
  Rect ToWholePixels(const Rect& rect) const;
  int ToWholePixels(float length) const;
  void UseTexture(const Texture* texture);
  Vertex Shade(Vec2 pixel, Vec2 atlas, const Rect& shape, const Brush& brush) const;
  void EmitQuad(const Rect& pixels, const Rect& atlas, const Rect& shape, const Brush& brush);
  void Submit(const gpu::Target& target);

  Atlas _atlas;
  gpu::Program _plain;
  gpu::Program _textured;
  gpu::Geometry _geometry;
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;

  float _pixelsPerUnit = 1;
  Vec2 _shift{0};
  Placement _placement;
  Vec2 _gridOrigin{0};
  Vec2 _gridPhase{0};
};

}  // namespace pitwall
