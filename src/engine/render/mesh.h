#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/gpu/geometry.h"

namespace pitwall {

/// Which colour of the drawn instance multiplies a vertex's own, so that one mesh serves every livery.
enum class PaintSlot : std::uint8_t { None, Primary, Secondary, Accent };

struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};  ///< From the picture's top left.
  glm::u8vec4 color{255};
  glm::i8vec3 normal{0};  ///< The mesh works it out when it is left at zero.
  PaintSlot slot = PaintSlot::None;
  bool glows = false;  ///< Shows its full colour whatever the light.

  void SetNormal(Vec3 direction);
};

/// The colours of one drawn copy of a mesh.
struct Paints {
  Color tint = kWhite;  ///< Multiplies everything.
  Color primary = kWhite;
  Color secondary = kWhite;
  Color accent = kWhite;
};

/// One drawn copy of a mesh, as the GPU reads it.
struct Instance {
  explicit Instance(const Mat4& toWorld = Mat4(1), const Paints& paints = {});

  glm::mat3x4 rows;
  glm::u8vec4 colors[4];
};

struct Sphere {
  Vec3 centre{0};
  float radius = 0;

  /// A sphere that holds this one after the transform.
  Sphere Transformed(const Mat4& transform) const;
};

/// Triangles whose corners run clockwise when seen from the front. They go to the GPU when first drawn.
class Mesh {
 public:
  /// Every index must name a vertex.
  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

  /// A square of side 1 around the origin that faces -z, as a picture does a camera that has not turned.
  static Mesh Quad();
  /// A white disc of radius 1 that faces -z and fades out from `solidRadius` to its rim.
  static Mesh SoftDisc(int sides, float solidRadius);

  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const std::uint32_t> Indices() const { return _indices; }
  const Sphere& Bounds() const { return _bounds; }

  /// With the program and state that are in force.
  void Draw(std::span<const Instance> instances) const;

 private:
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  Sphere _bounds;
  mutable std::optional<gpu::Geometry> _geometry;
};

}  // namespace pitwall
