#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace pitwall::bake {

/// What a face is covered with. Alpha below 1 makes it see-through.
struct Paint {
  constexpr Paint(Color color = kWhite, PaintSlot slot = PaintSlot::None) : color(color), slot(slot) {}
  constexpr Paint(int rgb) : color(Color::Hex(rgb)) {}

  /// Darker below 1, lighter above.
  constexpr Paint operator*(float brightness) const {
    Paint shaded = *this;
    shaded.color = color * Color{brightness, brightness, brightness};
    return shaded;
  }
  bool operator==(const Paint&) const = default;

  Color color;
  PaintSlot slot = PaintSlot::None;
  bool glows = false;
};

constexpr Paint Glowing(Paint paint) {
  paint.glows = true;
  return paint;
}

/// Where something stands, turned by Euler angles.
struct Pose {
  Vec3 position{0};
  Vec3 angles{0};
  Vec3 scale{1};

  static Pose At(Vec3 position, float yaw = 0, float scale = 1) { return {position, {0, yaw, 0}, Vec3(scale)}; }
  Mat4 Matrix() const;
};

using Outline = std::vector<Vec3>;

/// `sides` points around the y axis.
Outline Circle(Vec3 centre, float radius, int sides);

/// Flat-shaded geometry under construction: a list of convex faces, each seen from one side.
class Shape {
 public:
  using Face = std::span<const Vertex>;
  /// The paint of the face between rings `ring` and `ring + 1`, from their points `side` to `side + 1`.
  using LoftPaints = std::function<Paint(int ring, int side)>;

  /// The corners may run either way round: the face is seen from where `facing` points.
  void Polygon(const Outline& corners, Paint paint, Vec3 facing = kUp);
  /// A polygon with a paint for each corner.
  void Gradient(const Outline& corners, std::span<const Paint> paints, Vec3 facing = kUp);
  /// A polygon that is seen from both sides.
  void Sheet(const Outline& corners, Paint paint);

  /// Skins a solid over rings of equally many points. The ends stay open unless they are given a paint.
  void Loft(const std::vector<Outline>& rings, const LoftPaints& paints, std::optional<Paint> firstEnd = {},
            std::optional<Paint> lastEnd = {});
  /// The solid that `outline` sweeps along `depth`, half of it to either side.
  void Prism(const Outline& outline, Vec3 depth, Paint paint);
  void Box(Vec3 centre, Vec3 size, Paint paint);
  /// A box that stands on `base`, without the bottom that nobody sees.
  void Block(Vec3 base, Vec3 size, Paint walls, std::optional<Paint> top = {});
  /// Stands on `base`, open below. A top radius of 0 makes a cone.
  void Cylinder(Vec3 base, float radius, float topRadius, float height, int sides, Paint paint);
  void Rod(Vec3 from, Vec3 to, float radius, Paint paint, int sides = 4);
  /// An icosahedron.
  void Ball(Vec3 centre, Vec3 radii, Paint paint);
  /// A level ring, or with `dashed` every other segment of it.
  void Ring(Vec3 centre, float innerRadius, float outerRadius, int sides, Paint paint, bool dashed = false);
  /// A level patch of shadow or light that fades out toward its rim. With few sides it takes one triangle for each.
  void Blob(Vec3 centre, Vec2 size, Color color, int sides = 20);

  void Add(const Shape& other, const Pose& pose = {});
  /// Adds `half` and its mirror image across x = 0.
  void AddMirrored(const Shape& half);
  void Add(Face face);

  std::vector<Face> Faces() const;
  bool IsEmpty() const { return _faceEnds.empty(); }
  Mesh ToMesh() const;

 private:
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _faceEnds;
};

}  // namespace pitwall::bake
