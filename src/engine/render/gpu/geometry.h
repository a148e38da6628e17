#pragma once

#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <vector>

#include "engine/render/gpu/handle.h"

namespace pitwall::gpu {

/// The shader sees floats in each case: `UnitByte` as 0..1, `SignedUnitByte` as -1..1, `Byte` as 0..255.
enum class Scalar { Float, UnitByte, SignedUnitByte, Byte };

struct Attribute {
  int components;
  Scalar scalar;
  std::size_t offset;
};

struct Layout {
  std::size_t stride = 0;
  std::vector<Attribute> attributes;
};

enum class Primitive { Triangles, TriangleStrip, Lines };
/// Whether data is given once or anew for every frame.
enum class Usage { Static, Stream };

/// Vertices, with indices and per-instance data if wanted. Attributes take the shader's locations in order from 0, the
/// instance's behind the vertex's.
class Geometry {
 public:
  Geometry(Usage usage, const Layout& vertex, const Layout& instance = {});

  void SetVertices(const std::ranges::contiguous_range auto& vertices) {
    Fill(_vertices, std::as_bytes(std::span(vertices)), _usage);
  }
  void SetInstances(const std::ranges::contiguous_range auto& instances) {
    Fill(_instances, std::as_bytes(std::span(instances)), Usage::Stream);
  }
  void SetIndices(std::span<const std::uint32_t> indices);

  /// `first` and `count` are in indices when there are any, else in vertices.
  void Draw(Primitive primitive, int first, int count) const { DrawInstances(primitive, first, count, 0, 1); }
  void DrawInstances(Primitive primitive, int first, int count, int firstInstance, int instances) const;

 private:
  using Buffer = Handle<Kind::Buffer>;
  static void Fill(const Buffer& buffer, std::span<const std::byte> bytes, Usage usage);

  Usage _usage;
  int _firstInstanceLocation;
  Layout _instanceLayout;
  Handle<Kind::VertexArray> _array = Handle<Kind::VertexArray>::New();
  Buffer _vertices = Buffer::New();
  Buffer _instances = Buffer::New();
  Buffer _indices;
};

}  // namespace pitwall::gpu
