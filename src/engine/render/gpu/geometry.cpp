/*
 * Wraps a vertex array and its buffers for instanced drawing. Vertex attributes are set up once in
 * the constructor, while the instance attributes are pointed anew at each draw. Refilling a buffer
 * keeps its name, so the vertex set-up stays valid when the data changes.
 */
#include "engine/render/gpu/geometry.h"

#include <GLES3/gl3.h>

#include "engine/core/slots.h"
#include "engine/render/gpu/state.h"

namespace pitwall::gpu {
namespace {

GLenum ToGl(Usage usage) { return usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW; }

GLenum ToGl(Scalar scalar) {
  return scalar == Scalar::Float ? GL_FLOAT : scalar == Scalar::SignedUnitByte ? GL_BYTE : GL_UNSIGNED_BYTE;
}

GLenum ToGl(Primitive primitive) {
  return primitive == Primitive::Triangles ? GL_TRIANGLES
         : primitive == Primitive::Lines   ? GL_LINES
                                           : GL_TRIANGLE_STRIP;
}

// A vertex attribute's offset into the bound buffer travels as a pointer: that is how the GL call takes it.
// NOLINTNEXTLINE(performance-no-int-to-ptr)
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Writes into the bound vertex array, which must therefore be bound first. A divisor of 0 advances
// the attributes per vertex, 1 per instance.
void PointAt(GLuint buffer, const Layout& layout, int location, int firstElement, int divisor) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (const auto& [components, scalar, offset] : layout.attributes) {
    const bool normalised = scalar == Scalar::UnitByte || scalar == Scalar::SignedUnitByte;
    glEnableVertexAttribArray(location);
    // The call records the buffer bound above. Element 10 with a stride of 64 and an offset of 16
    // starts at byte 656.
    glVertexAttribPointer(location, components, ToGl(scalar), normalised, layout.stride,
                          Offset(firstElement * layout.stride + offset));
    glVertexAttribDivisor(location++, divisor);
  }
}

}  // namespace

Geometry::Geometry(Usage usage, const Layout& vertex, const Layout& instance)
    : _usage(usage), _firstInstanceLocation(vertex.attributes.size()), _instanceLayout(instance) {
  glBindVertexArray(_array);
  PointAt(_vertices, vertex, 0, 0, 0);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
  if (!_indices) _indices = Buffer::New();
  // The index buffer binding belongs to the vertex array; without this line it would land in
  // whichever array was bound last.
  glBindVertexArray(_array);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), ToGl(_usage));
}

void Geometry::DrawInstances(Primitive primitive, int first, int count, int firstInstance, int instances) const {
  if (count <= 0 || instances <= 0) return;
  glBindVertexArray(_array);
  // OpenGL ES 3.0 has no base instance, so the attributes move instead.
  PointAt(_instances, _instanceLayout, _firstInstanceLocation, firstInstance, 1);
  // Once `SetIndices` has been called, draws go through the indices. There `first` becomes a byte
  // offset; without indices it stays a vertex number.
  if (_indices) {
    glDrawElementsInstanced(ToGl(primitive), count, GL_UNSIGNED_INT, Offset(first * sizeof(std::uint32_t)), instances);
  } else {
    glDrawArraysInstanced(ToGl(primitive), first, count, instances);
  }

  Counters& counters = Slot<Counters>();
  ++counters.drawCalls;
  if (primitive != Primitive::Lines) {
    // A strip of 4 vertices makes 2 triangles, a list of 6 makes 2. Lines count as a draw call
    // only.
    counters.triangles += instances * (primitive == Primitive::Triangles ? count / 3 : count - 2);
  }
}

void Geometry::Fill(const Buffer& buffer, std::span<const std::byte> bytes, Usage usage) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  // Replaces the buffer's whole contents, whatever their former size.
  glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), ToGl(usage));
}

}  // namespace pitwall::gpu
