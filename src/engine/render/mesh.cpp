/*
 * Holds triangles on the CPU, completes their normals and bounds on construction, and draws them
 * in instanced batches. The layouts tell the GPU where each attribute lies in `Vertex` and
 * `Instance`, so they have to change together with those structs and the shader. `Draw` uploads
 * vertices and indices the first time and just the instances after that. The geometry is therefore
 * made only where drawing is possible, and a mesh can be built without it.
 */
#include "engine/render/mesh.h"

#include <cstddef>

namespace pitwall {
namespace {

using gpu::Scalar;

// The order is that of the locations in the standard vertex shader.
gpu::Layout VertexLayout() {
  return {sizeof(Vertex),
          {{3, Scalar::Float, offsetof(Vertex, position)},
           {2, Scalar::Float, offsetof(Vertex, uv)},
           {4, Scalar::UnitByte, offsetof(Vertex, color)},
           {3, Scalar::SignedUnitByte, offsetof(Vertex, normal)},
           {2, Scalar::Byte, offsetof(Vertex, slot)}}};
}

gpu::Layout InstanceLayout() {
  gpu::Layout layout{sizeof(Instance)};
  // The matrix goes in as three rows of four floats, and the four colours follow as attributes of
  // their own.
  for (int row = 0; row < 3; ++row) layout.attributes.push_back({4, Scalar::Float, row * sizeof(Vec4)});
  for (int color = 0; color < 4; ++color) {
    layout.attributes.push_back({4, Scalar::UnitByte, offsetof(Instance, colors) + color * sizeof(glm::u8vec4)});
  }
  return layout;
}

// Adds up the face normals around each vertex. The cross product is left at its full length, twice
// the triangle's area, so large faces weigh more than small ones. Indices must be in range, and an
// incomplete last triangle is passed over.
void FillInNormals(std::span<Vertex> vertices, std::span<const std::uint32_t> indices) {
  std::vector<Vec3> sums(vertices.size(), Vec3(0));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 first = vertices[indices[i]].position;
    const Vec3 normal =
        glm::cross(vertices[indices[i + 1]].position - first, vertices[indices[i + 2]].position - first);
    for (const std::uint32_t index : indices.subspan(i, 3)) sums[index] += normal;
  }
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // Zero marks a normal that nobody set; those given by the maker of the mesh are kept.
    if (vertices[i].normal == glm::i8vec3(0)) vertices[i].SetNormal(sums[i]);
  }
}

Sphere BoundsOf(std::span<const Vertex> vertices) {
  if (vertices.empty()) return {};
  Vec3 min = vertices[0].position;
  Vec3 max = min;
  for (const Vertex& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  // The sphere goes around the bounding box, so it holds all vertices but need not be the
  // smallest. A cube of side 2 gets a radius of half its diagonal, about 1.73.
  return {(min + max) / 2.0f, glm::distance(min, max) / 2};
}

}  // namespace

void Vertex::SetNormal(Vec3 direction) {
  const float length = glm::length(direction);
  // A direction of zero, infinite or undefined length cannot be normalised, and becomes `kUp`.
  // Otherwise 1 is stored as 127, so (0, 0, -2) becomes (0, 0, -127).
  normal = glm::round((std::isnormal(length) ? direction / length : kUp) * 127.0f);
}

Instance::Instance(const Mat4& toWorld, const Paints& paints)
    : rows(glm::transpose(toWorld)),
      colors{paints.tint.ToBytes(), paints.primary.ToBytes(), paints.secondary.ToBytes(), paints.accent.ToBytes()} {}

Sphere Sphere::Transformed(const Mat4& transform) const {
  // The squared length of a column is the squared scale along that axis. The largest decides, so
  // scales of 1, 3 and 2 make the radius three times as long.
  const auto squaredScale = [&](int axis) { return glm::dot(transform[axis], transform[axis]); };
  return {transform * Vec4(centre, 1),
          radius * std::sqrt(std::max({squaredScale(0), squaredScale(1), squaredScale(2)}))};
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _bounds(BoundsOf(_vertices)) {
  // The bounds read the moved-in vertices, which works because `_vertices` is declared before
  // `_bounds`.
  FillInNormals(_vertices, _indices);
}

Mesh Mesh::Quad() {
  return {{{{-0.5, 0.5, 0}, {0, 0}}, {{0.5, 0.5, 0}, {1, 0}}, {{0.5, -0.5, 0}, {1, 1}}, {{-0.5, -0.5, 0}, {0, 1}}},
          {0, 1, 2, 0, 2, 3}};
}

// Vertex 0 is the centre, and each side adds an inner and a rim vertex: three sides have inner
// ones at 1, 3, 5 and rim ones at 2, 4, 6.
Mesh Mesh::SoftDisc(int sides, float solidRadius) {
  std::vector<Vertex> vertices{{}};
  std::vector<std::uint32_t> indices;
  for (std::uint32_t side = 0, count = sides; side < count; ++side) {
    const float radians = glm::two_pi<float>() * side / sides;
    const Vec3 rim{std::sin(radians), std::cos(radians), 0};
    vertices.push_back({.position = rim * solidRadius});
    vertices.push_back({.position = rim, .color = kWhite.WithAlpha(0).ToBytes()});

    const std::uint32_t inner = 1 + side * 2;
    // The last side wraps round to the first: of three sides, side 2 gives 1 + 3 % 3 * 2 = 1.
    const std::uint32_t next = 1 + (side + 1) % count * 2;
    indices.insert(indices.end(), {inner, inner + 1, next + 1});
    // With no solid part the inner vertices coincide with the centre, and these two triangles
    // would have no area.
    if (solidRadius > 0) indices.insert(indices.end(), {inner, next + 1, next, 0, inner, next});
  }
  return {std::move(vertices), std::move(indices)};
}

void Mesh::Draw(std::span<const Instance> instances) const {
  if (!_geometry) {
    _geometry.emplace(gpu::Usage::Static, VertexLayout(), InstanceLayout());
    _geometry->SetVertices(_vertices);
    _geometry->SetIndices(_indices);
  }
  _geometry->SetInstances(instances);
  _geometry->DrawInstances(gpu::Primitive::Triangles, 0, _indices.size(), 0, instances.size());
}

}  // namespace pitwall
