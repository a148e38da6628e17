#pragma once

// Thin owners of OpenGL ES objects. Everything in `gpu` needs an open `Window`, so make them when first drawing.

#include <utility>

namespace pitwall::gpu {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

unsigned Create(Kind kind);
/// Harmless once the context is gone, which took its objects along.
void Delete(Kind kind, unsigned name);

template <Kind kKind>
class Handle {
 public:
  Handle() = default;
  Handle(Handle&& other) noexcept : _name(std::exchange(other._name, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(_name, other._name);
    return *this;
  }
  ~Handle() {
    if (_name) Delete(kKind, _name);
  }

  static Handle New() {
    Handle handle;
    handle._name = Create(kKind);
    return handle;
  }

  operator unsigned() const { return _name; }

 private:
  unsigned _name = 0;
};

}  // namespace pitwall::gpu
