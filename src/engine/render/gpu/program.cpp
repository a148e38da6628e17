/*
 * Compiles a pair of shaders into a GL program and sets its uniforms by name. `Compile` attaches
 * both stages and then links them, and a failure on the way gives the driver's log in place of a
 * program. The setters write to the program in use, so `Use` has to come first. They find a
 * uniform through `Location`, which asks the driver once for a name and remembers the answer.
 */
#include "engine/render/gpu/program.h"

#include <GLES3/gl3.h>

#include <array>
#include <string>

namespace pitwall::gpu {
namespace {

using LogText = std::array<char, 2048>;

Result<> Attach(GLuint program, GLenum stage, std::string_view source) {
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n#line 1\n{}", source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);

  GLint compiled = GL_FALSE;
  LogText log{};
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  // Attached even when it did not compile, so that the deletion below is put off until the program
  // goes.
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It goes when the program does.
  if (!compiled) return Fail("{} shader: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
  return {};
}

}  // namespace

Result<Program> Program::Compile(std::string_view vertexSource, std::string_view fragmentSource) {
  Program program;
  PITWALL_TRY(Attach(program._handle, GL_VERTEX_SHADER, vertexSource));
  PITWALL_TRY(Attach(program._handle, GL_FRAGMENT_SHADER, fragmentSource));
  glLinkProgram(program._handle);

  GLint linked = GL_FALSE;
  glGetProgramiv(program._handle, GL_LINK_STATUS, &linked);
  if (linked) return program;
  LogText log{};
  glGetProgramInfoLog(program._handle, log.size(), nullptr, log.data());
  return Fail("the shaders do not link: {}", log.data());
}

void Program::Use() const { glUseProgram(_handle); }

void Program::Set(std::string_view name, int value) const { glUniform1i(Location(name), value); }

void Program::Set(std::string_view name, float value) const { glUniform1f(Location(name), value); }

void Program::Set(std::string_view name, Vec2 value) const { glUniform2f(Location(name), value.x, value.y); }

void Program::Set(std::string_view name, Vec3 value) const { glUniform3f(Location(name), value.x, value.y, value.z); }

void Program::Set(std::string_view name, std::span<const Vec4> values) const {
  glUniform4fv(Location(name), values.size(), reinterpret_cast<const float*>(values.data()));
}

void Program::Set(std::string_view name, const Mat4& value) const {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, reinterpret_cast<const float*>(&value));
}

int Program::Location(std::string_view name) const {
  if (const int* known = Lookup(_locations, name)) return *known;
  const std::string terminated(name);
  // GL needs a terminated string, which a view does not promise. A missing uniform is remembered
  // as -1, a location that GL ignores when it is set.
  return _locations[terminated] = glGetUniformLocation(_handle, terminated.c_str());
}

}  // namespace pitwall::gpu
