/*
 * Builds flat-shaded geometry face by face. The solids are lofts or sets of polygons, and these
 * all end in `Gradient`, which drops empty faces and settles the winding. The corners of all faces
 * lie in one list, with the end of each face in a second, and `ToMesh` cuts them into triangles.
 * Faces share no vertices, so each keeps its own paint and flat look.
 */
#include "bake/kit/shape.h"

#include <glm/gtx/quaternion.hpp>

#include <numeric>

namespace pitwall::bake {
namespace {

Vec3 Middle(const Outline& points) {
  return std::accumulate(points.begin(), points.end(), Vec3(0)) / static_cast<float>(points.size());
}

/// Points to the side from which the corners run clockwise, and is as long as twice their area.
Vec3 AreaNormal(const Outline& corners) {
  Vec3 normal(0);
  for (std::size_t i = 2; i < corners.size(); ++i)
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return normal;
}

Outline Moved(Outline outline, Vec3 by) {
  for (Vec3& point : outline) point += by;
  return outline;
}

Outline SideOf(const std::vector<Outline>& rings, std::size_t ring, std::size_t side) {
  const std::size_t next = (side + 1) % rings[ring].size();
  Outline corners{rings[ring][side], rings[ring][next], rings[ring + 1][next], rings[ring + 1][side]};
  // Where a ring shrinks to a point, two neighbouring corners coincide and the quad becomes a
  // triangle, as at the tip of a cone.
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  return corners;
}

/// 1 if the sides, as `SideOf` orders them, face outward; else -1. That is the sign of the volume that they enclose.
float Outward(const std::vector<Outline>& rings) {
  // Measured from the middle of the first ring, a flat first end adds no volume, so only the last
  // end is counted along with the sides.
  const Vec3 origin = Middle(rings.front());
  float volume = glm::dot(AreaNormal(rings.back()), rings.back()[0] - origin);
  for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
    for (std::size_t side = 0; side < rings[ring].size(); ++side) {
      const Outline corners = SideOf(rings, ring, side);
      volume += glm::dot(AreaNormal(corners), corners[0] - origin);
    }
  }
  return volume < 0 ? -1 : 1;
}

}  // namespace

Mat4 Pose::Matrix() const {
  // Applied from right to left: scaled first, then turned, then moved.
  return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(angles)), scale);
}

Outline Circle(Vec3 centre, float radius, int sides) {
  Outline points;
  for (int i = 0; i < sides; ++i) {
    // Starts at +z and runs toward +x: with four sides and radius 1, the first two points are (0,
    // 0, 1) and (1, 0, 0) from the centre.
    const float radians = glm::two_pi<float>() * i / sides;
    points.push_back(centre + Vec3(std::sin(radians), 0, std::cos(radians)) * radius);
  }
  return points;
}

void Shape::Polygon(const Outline& corners, Paint paint, Vec3 facing) { Gradient(corners, {&paint, 1}, facing); }

void Shape::Gradient(const Outline& corners, std::span<const Paint> paints, Vec3 facing) {
  const Vec3 normal = AreaNormal(corners);
  // Collapsed faces are dropped here, so callers may pass corners that coincide or lie in a line.
  if (glm::length(normal) < 1e-6f) return;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // Paints repeat when there are fewer of them than corners, which is how one paint covers a
    // whole polygon.
    const Paint& paint = paints[i % paints.size()];
    _vertices.push_back(
        {.position = corners[i], .color = paint.color.ToBytes(), .slot = paint.slot, .glows = paint.glows});
  }
  // Turns the face over but keeps its first corner in place: 0, 1, 2, 3 becomes 0, 3, 2, 1. Each
  // paint moves along with its corner.
  if (glm::dot(normal, facing) < 0) std::reverse(_vertices.end() - corners.size() + 1, _vertices.end());
  _faceEnds.push_back(_vertices.size());
}

void Shape::Sheet(const Outline& corners, Paint paint) {
  for (const float side : {1.0f, -1.0f}) Polygon(corners, paint, AreaNormal(corners) * side);
}

void Shape::Loft(const std::vector<Outline>& rings, const LoftPaints& paints, std::optional<Paint> firstEnd,
                 std::optional<Paint> lastEnd) {
  // The rings may run either way round and be stacked in either direction, as this sign corrects
  // the faces for both.
  const float outward = Outward(rings);
  for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
    for (std::size_t side = 0; side < rings[ring].size(); ++side) {
      const Outline corners = SideOf(rings, ring, side);
      Polygon(corners, paints(ring, side), AreaNormal(corners) * outward);
    }
  }
  // The first end looks away from the last, hence the opposite sign.
  if (firstEnd) Polygon(rings.front(), *firstEnd, AreaNormal(rings.front()) * -outward);
  if (lastEnd) Polygon(rings.back(), *lastEnd, AreaNormal(rings.back()) * outward);
}

void Shape::Prism(const Outline& outline, Vec3 depth, Paint paint) {
  Loft({Moved(outline, depth / -2.0f), Moved(outline, depth / 2.0f)}, [&](int, int) { return paint; }, paint, paint);
}

void Shape::Box(Vec3 centre, Vec3 size, Paint paint) {
  const Vec3 half = size / 2.0f;
  Prism(Moved({{-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z}, {half.x, 0, -half.z}}, centre),
        kUp * size.y, paint);
}

void Shape::Block(Vec3 base, Vec3 size, Paint walls, std::optional<Paint> top) {
  const Vec3 half = size / 2.0f;
  const Outline floor =
      Moved({{-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z}, {half.x, 0, -half.z}}, base);
  // The empty paint leaves out the bottom, and the top takes that of the walls unless it has its
  // own.
  Loft({floor, Moved(floor, kUp * size.y)}, [&](int, int) { return walls; }, {}, top.value_or(walls));
}

void Shape::Cylinder(Vec3 base, float radius, float topRadius, float height, int sides, Paint paint) {
  Loft(
      {Circle(base, radius, sides), Circle(base + kUp * height, topRadius, sides)}, [&](int, int) { return paint; }, {},
      paint);
}

void Shape::Rod(Vec3 from, Vec3 to, float radius, Paint paint, int sides) {
  // The two ends must differ, or there is no direction to turn the ring to.
  const Quat along = glm::rotation(kUp, glm::normalize(to - from));
  Outline ring = Circle(Vec3(0), radius, sides);
  for (Vec3& point : ring) point = along * point;
  Loft({Moved(ring, from), Moved(ring, to)}, [&](int, int) { return paint; });
}

void Shape::Ball(Vec3 centre, Vec3 radii, Paint paint) {
  // Two poles, and a zigzag of ten corners around the middle.
  Outline belt = Circle(Vec3(0), 0.894f, 10);
  // The corners lie on the unit sphere, as 0.894² + 0.447² is about 1. Odd ones are raised and
  // even ones lowered.
  for (int i = 0; i < 10; ++i) belt[i].y = i % 2 ? 0.447f : -0.447f;
  const auto face = [&](Vec3 a, Vec3 b, Vec3 c) {
    // Dividing by the radii gives the outward direction even when the ball is stretched.
    Polygon({centre + a * radii, centre + b * radii, centre + c * radii}, paint, (a + b + c) / radii);
  };
  for (int i = 0; i < 10; ++i) {
    face(belt[i], belt[(i + 1) % 10], belt[(i + 2) % 10]);
    // Every second corner is on the same level, so these triangles close the cap around one pole.
    // Ten steps of two faces make the twenty.
    face(belt[i], belt[(i + 2) % 10], i % 2 ? kUp : -kUp);
  }
}

void Shape::Ring(Vec3 centre, float innerRadius, float outerRadius, int sides, Paint paint, bool dashed) {
  const Outline inner = Circle(centre, innerRadius, sides);
  const Outline outer = Circle(centre, outerRadius, sides);
  // With eight sides, dashes fall on segments 0, 2, 4 and 6. An odd number would make the last
  // dash touch the first.
  for (int i = 0; i < sides; i += dashed ? 2 : 1) {
    Polygon({inner[i], outer[i], outer[(i + 1) % sides], inner[(i + 1) % sides]}, paint);
  }
}

void Shape::Blob(Vec3 centre, Vec2 size, Color color, int sides) {
  // Each step is a radius and the share of the alpha that is left there.
  using Steps = std::vector<Vec2>;
  const Steps steps = sides <= 8    ? Steps{{0, 1.5}, {1, 0}}
                      : sides <= 12 ? Steps{{0, 1}, {0.55, 0.85}, {1, 0}}
                                    : Steps{{0, 1}, {0.5, 0.88}, {0.78, 0.32}, {1, 0}};
  const Outline rim = Circle(Vec3(0), 0.5f, sides);
  const auto point = [&](int side, Vec2 step) { return centre + rim[side % sides] * Vec3(size.x, 0, size.y) * step.x; };
  // The cap keeps the paint see-through: an alpha of 0.8 times 1.5 would be 1.2, and becomes 0.99.
  const auto paint = [&](Vec2 step) { return Glowing(color.WithAlpha(std::min(color.a * step.y, 0.99f))); };
  for (int side = 0; side < sides; ++side) {
    for (std::size_t i = 1; i < steps.size(); ++i) {
      const Vec2 in = steps[i - 1];
      const Vec2 out = steps[i];
      Outline corners{point(side, in), point(side, out), point(side + 1, out)};
      // At the centre both inner points are the same, so only the steps farther out need a fourth
      // corner.
      if (in.x > 0) corners.push_back(point(side + 1, in));
      // The paints follow the order of the corners, and a triangle leaves the last one unused.
      Gradient(corners, std::array{paint(in), paint(out), paint(out), paint(in)});
    }
  }
}

void Shape::Add(const Shape& other, const Pose& pose) {
  const Mat4 matrix = pose.Matrix();
  // A mirroring pose turns every face inside out, so the winding is reversed below to keep it seen
  // from the same side.
  const bool mirrors = glm::determinant(matrix) < 0;
  for (const Face face : other.Faces()) {
    Add(face);
    const std::span added = std::span(_vertices).last(face.size());
    for (Vertex& vertex : added) vertex.position = matrix * Vec4(vertex.position, 1);
    if (mirrors) std::ranges::reverse(added.subspan(1));
  }
}

void Shape::AddMirrored(const Shape& half) {
  Add(half);
  Add(half, {.scale = {-1, 1, 1}});
}

void Shape::Add(Face face) {
  _vertices.insert(_vertices.end(), face.begin(), face.end());
  _faceEnds.push_back(_vertices.size());
}

std::vector<Shape::Face> Shape::Faces() const {
  std::vector<Face> faces;
  std::uint32_t begin = 0;
  for (const std::uint32_t end : _faceEnds) {
    // The faces are views into this shape's vertices and hold only until it is changed.
    faces.emplace_back(&_vertices[begin], end - begin);
    begin = end;
  }
  return faces;
}

Mesh Shape::ToMesh() const {
  std::vector<std::uint32_t> indices;
  std::uint32_t begin = 0;
  for (const std::uint32_t end : _faceEnds) {
    // A fan around the first corner, which works because faces are convex. A quad from 4 to 8
    // gives 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t corner = begin + 2; corner < end; ++corner)
      indices.insert(indices.end(), {begin, corner - 1, corner});
    begin = end;
  }
  return {_vertices, std::move(indices)};
}

}  // namespace pitwall::bake
