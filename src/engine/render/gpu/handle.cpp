/*
 * Maps each `Kind` to the OpenGL ES calls that make and delete it, for `Handle` to own. A new kind
 * needs a case in both switches.
 */
#include "engine/render/gpu/handle.h"

#include <GLES3/gl3.h>

namespace pitwall::gpu {

unsigned Create(Kind kind) {
  // 0 stands for no object, and `Handle` never deletes it.
  GLuint name = 0;
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case Kind::Texture:
      glGenTextures(1, &name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case Kind::Program:
      // Programs come one at a time as a return value, not through an array of names.
      name = glCreateProgram();
      break;
  }
  return name;
}

void Delete(Kind kind, unsigned name) {
  switch (kind) {
    case Kind::Buffer:
      // The call takes an array of names; the address of one serves as an array of length 1.
      return glDeleteBuffers(1, &name);
    case Kind::VertexArray:
      return glDeleteVertexArrays(1, &name);
    case Kind::Texture:
      return glDeleteTextures(1, &name);
    case Kind::Framebuffer:
      return glDeleteFramebuffers(1, &name);
    case Kind::Renderbuffer:
      return glDeleteRenderbuffers(1, &name);
    case Kind::Program:
      return glDeleteProgram(name);
  }
}

}  // namespace pitwall::gpu
