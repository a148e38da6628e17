/*
 * Records boxes, pies and glyphs as vertices and indices in memory, then sends them to the
 * graphics card together. Coverage comes from the atlas, so fills, outlines, shadows and letters
 * are all textured triangles for the same shaders. Place sets the origin, clip and opacity of the
 * shapes that follow, UseTexture starts a batch where the picture or clip changes, and Submit
 * makes one draw call per batch. Shapes have to be painted inside the callback given to Draw,
 * which empties the lists before calling it.
 */
#include "engine/ui/painter.h"

#include <numbers>

#include "engine/render/gpu/state.h"
#include "engine/render/texture.h"

namespace pitwall {
namespace {

// Positions arrive in target pixels with y downward, so y is flipped for clip space. The colour is
// multiplied by its alpha because Submit blends premultiplied colours.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 atlasPixel;
layout(location = 2) in vec2 textureUv;
layout(location = 3) in vec4 straightColor;
uniform vec2 targetSize;
uniform float atlasSide;
out vec2 atlasUv;
out vec2 uv;
out vec4 color;
void main() {
  atlasUv = atlasPixel / atlasSide;
  uv = textureUv;
  color = vec4(straightColor.rgb * straightColor.a, straightColor.a);
  gl_Position = vec4((position / targetSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

// Compile defines PICTURE as nothing or as a multiplication by the picture, so both programs share
// this text. The atlas's red channel is the coverage.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
uniform sampler2D picture;
in vec2 atlasUv;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = color * texture(atlas, atlasUv).r PICTURE; })";

gpu::Program Compile(std::string_view picture) {
  return *gpu::Program::Compile(kVertexShader, fmt::format("#define PICTURE {}\n{}", picture, kFragmentShader));
}

/// A shadow falls this share of its spread downward.
constexpr float kShadowDrop = 1.0f / 3;

}  // namespace

Painter::Painter()
    : _plain(Compile("")),
      _textured(Compile("* texture(picture, uv)")),
      _geometry(gpu::Usage::Stream, {sizeof(Vertex),
                                     {{2, gpu::Scalar::Float, offsetof(Vertex, position)},
                                      {2, gpu::Scalar::Float, offsetof(Vertex, atlas)},
                                      {2, gpu::Scalar::Float, offsetof(Vertex, uv)},
                                      {4, gpu::Scalar::UnitByte, offsetof(Vertex, color)}}}) {}

void Painter::Draw(const gpu::Target& target, float pixelsPerUnit, Vec2 shift, const std::function<void()>& paint) {
  _pixelsPerUnit = pixelsPerUnit;
  _shift = glm::round(shift);
  // If the atlas fills up in the first pass, it is cleared and everything is recorded again, since
  // the vertices already hold places in the old atlas. There is no third pass. The callback can
  // run twice, so it has to paint the same both times.
  for (int attempt = 0; attempt == 0 || (attempt == 1 && _atlas.IsFull()); ++attempt) {
    if (_atlas.IsFull()) _atlas.Clear();
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    paint();
  }
  if (!_indices.empty()) Submit(target);
}

void Painter::Place(const Placement& placement) {
  _placement = placement;
  const Vec2 origin = placement.origin * _pixelsPerUnit;
  // An upright widget gets a whole-pixel origin and keeps the fraction as a phase, so that
  // rounding after ToPixels lands on the target's pixels. An origin at 20.6 pixels splits into 20
  // and 0.6. With other axes the phase is 0.
  _gridOrigin = placement.axes == glm::mat2(1) ? glm::floor(origin) : origin;
  _gridPhase = origin - _gridOrigin;
}

void Painter::DrawSurface(const Rect& rect, const Surface& surface) {
  if (surface.shadow > 0) {
    // A shadow of 6 is blurred by 6 and moved down by 2. It is recorded first so that the fill
    // covers it.
    const Vec2 drop{0, surface.shadow * kShadowDrop};
    DrawBox({rect.min + drop, rect.max + drop}, surface.radius, {.color = surface.shadowColor, .blur = surface.shadow});
  }
  DrawBox(rect, surface.radius, {surface.fill, surface.fillTo, surface.sideways});
  if (surface.borderWidth > 0) DrawBox(rect, surface.radius, {.color = surface.border, .stroke = surface.borderWidth});
}

void Painter::DrawBox(const Rect& rect, float radius, const Brush& brush) {
  if (rect.IsEmpty() || (brush.color.a <= 0 && brush.colorTo.value_or(kClear).a <= 0)) return;
  const Rect box = ToWholePixels(rect);
  // The radius cannot pass half the shorter side: a box of 40 by 20 pixels that asks for 30 gets
  // 10.
  const int largestRadius = Saturate(std::min(box.Size().x, box.Size().y) / 2);
  const Atlas::Shape shape{std::min(ToWholePixels(radius), largestRadius), ToWholePixels(brush.stroke),
                           ToWholePixels(brush.blur)};
  const Rect stamp = _atlas.Stamp(shape).area;
  const Rect outer = box.Grown(static_cast<float>(shape.blur));
  // In a small box the corners stop at half its size, so opposite ones meet instead of
  // overlapping. The middle spans are then empty, and EmitQuad drops them.
  const Vec2 corner = glm::min(Vec2(static_cast<float>(shape.Corner())), outer.Size() * 0.5f);

  // Three spans on each axis: a corner, the middle (one spot of the stamp, stretched), a corner.
  const Rect spans[] = {
      {outer.min, outer.min + corner}, {outer.min + corner, outer.max - corner}, {outer.max - corner, outer.max}};
  const Rect sources[] = {
      {stamp.min, stamp.min + corner}, {stamp.Centre(), stamp.Centre()}, {stamp.max - corner, stamp.max}};
  const auto cell = [](const Rect& across, const Rect& down) {
    return Rect{{across.min.x, down.min.y}, {across.max.x, down.max.y}};
  };
  UseTexture(brush.texture);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // An outline has nothing to paint in its middle.
      if (x == 1 && y == 1 && shape.stroke > 0) continue;
      EmitQuad(cell(spans[x], spans[y]), cell(sources[x], sources[y]), box, brush);
    }
  }
}

// The round edge comes from the atlas stamp, whose radius is half the box's width; the triangles
// only cut out the share.
void Painter::DrawPie(const Rect& rect, float share, const Brush& brush) {
  const Rect box = ToWholePixels(rect);
  const Rect stamp = _atlas.Stamp({Saturate(box.Size().x / 2), ToWholePixels(brush.stroke)}).area;
  const auto emit = [&](Vec2 fromCentre) {
    const Vec2 along = fromCentre * 0.5f + 0.5f;
    _vertices.push_back(Shade(glm::mix(box.min, box.max, along), glm::mix(stamp.min, stamp.max, along), box, brush));
  };

  // A fan out to the edge of the square, whose corners lie at the eighths of a turn.
  constexpr int kEighths = 8;
  UseTexture(brush.texture);
  const auto centre = static_cast<std::uint32_t>(_vertices.size());
  emit(Vec2(0));
  const float eighths = Clamp01(share) * kEighths;
  // The last step stops at the exact share. For 0.3, `eighths` is 2.4 and the angles are 0, 45, 90
  // and 108 degrees, which makes three triangles. A share of 0 makes none.
  for (std::uint32_t i = 0; static_cast<float>(i) < eighths + 1; ++i) {
    const float angle = std::min(static_cast<float>(i), eighths) * 2 * std::numbers::pi_v<float> / kEighths;
    const Vec2 direction{std::sin(angle), -std::cos(angle)};
    // Dividing by the larger component moves the point from the circle to the square's edge, so 45
    // degrees lands on the corner (1, -1) and the fan never cuts into the round shape.
    emit(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    if (i > 0) _indices.insert(_indices.end(), {centre, centre + i, centre + i + 1});
  }
}

void Painter::DrawGlyph(Face face, std::uint32_t glyph, Vec2 pen, float size, Color color) {
  const Vec2 pixel = ToPixels(pen);
  // Icons start on a whole pixel. Letters hand their fractional x to the atlas, while the quad
  // itself starts at the whole pixel below.
  const float x = face == Face::Icons ? std::round(pixel.x) : pixel.x;
  const Atlas::Entry& entry = _atlas.Glyph(face, glyph, size * _pixelsPerUnit, x);
  const Rect quad = Rect::At(Vec2(std::floor(x), std::round(pixel.y)) + entry.corner, entry.area.Size());
  UseTexture(nullptr);
  EmitQuad(quad, entry.area, quad, {color});
}

Rect Painter::ToWholePixels(const Rect& rect) const {
  const Vec2 corner = glm::round(ToPixels(rect.min));
  return {corner, glm::max(corner + 1.0f, glm::round(ToPixels(rect.max)))};
}

int Painter::ToWholePixels(float length) const {
  // A thin line keeps one pixel, but 0 has to stay 0, since a stroke of 0 means a filled shape.
  return length > 0 ? std::max(1, RoundToInt(length * _pixelsPerUnit)) : 0;
}

void Painter::UseTexture(const Texture* texture) {
  const Rect clip{glm::round(_placement.clip.min * _pixelsPerUnit), glm::round(_placement.clip.max * _pixelsPerUnit)};
  // Must run before a shape adds its indices, because a new batch begins at the current index
  // count. The batch keeps only a pointer, so the texture has to live until Submit.
  if (!_batches.empty() && _batches.back().texture == texture && _batches.back().clip == clip) return;
  _batches.push_back({texture, clip, static_cast<int>(_indices.size())});
}

Painter::Vertex Painter::Shade(Vec2 pixel, Vec2 atlas, const Rect& shape, const Brush& brush) const {
  const Vec2 along = (pixel - shape.min) / shape.Size();
  Color color = brush.colorTo ? Lerp(brush.color, *brush.colorTo, brush.sideways ? along.x : along.y) : brush.color;
  color.a *= _placement.opacity;
  // The axes are applied last, about the grid origin, so gradient and picture follow the shape
  // when it is turned.
  return {_gridOrigin + _placement.axes * pixel, atlas, glm::mix(brush.uv.min, brush.uv.max, along), color.ToBytes()};
}

void Painter::EmitQuad(const Rect& pixels, const Rect& atlas, const Rect& shape, const Brush& brush) {
  if (pixels.IsEmpty()) return;
  const auto first = static_cast<std::uint32_t>(_vertices.size());
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 pixel = glm::mix(pixels.min, pixels.max, corner);
    _vertices.push_back(Shade(pixel, glm::mix(atlas.min, atlas.max, corner), shape, brush));
  }
  _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Painter::Submit(const gpu::Target& target) {
  target.Bind(Rect::At(_shift, Vec2(target.Size())));
  gpu::Apply({.blend = gpu::Blend::Premultiplied});
  _geometry.SetVertices(_vertices);
  _geometry.SetIndices(_indices);
  for (const gpu::Program* program : {&_plain, &_textured}) {
    program->Use();
    program->Set("targetSize", Vec2(target.Size()));
    program->Set("atlasSide", static_cast<float>(Atlas::kSide));
    program->Set("picture", 0);
    program->Set("atlas", 1);
  }
  for (std::size_t i = 0; i < _batches.size(); ++i) {
    const Batch& batch = _batches[i];
    // A batch runs up to the start of the next one, and the last to the end of the indices.
    const int end = i + 1 < _batches.size() ? _batches[i + 1].first : static_cast<int>(_indices.size());
    if (batch.texture) batch.texture->Bind(0);
    _atlas.Bind(1);
    (batch.texture ? _textured : _plain).Use();
    // The clip is in canvas pixels, so it has to move with the shifted picture.
    target.Clip(Rect::At(batch.clip.min + _shift, batch.clip.Size()));
    _geometry.Draw(gpu::Primitive::Triangles, batch.first, end - batch.first);
  }
  target.Bind();
}

}  // namespace pitwall
