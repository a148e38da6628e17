#pragma once

#include <span>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/result.h"
#include "engine/core/string_map.h"
#include "engine/render/gpu/handle.h"

namespace pitwall::gpu {

class Program {
 public:
  /// The sources are GLSL ES 3.00 without the version and precision lines. The error holds the compiler's words.
  static Result<Program> Compile(std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const;

  // These set a uniform of the program in use. One that the program does not have is passed over.
  void Set(std::string_view name, int value) const;
  void Set(std::string_view name, float value) const;
  void Set(std::string_view name, Vec2 value) const;
  void Set(std::string_view name, Vec3 value) const;
  void Set(std::string_view name, Vec4 value) const { Set(name, std::span(&value, 1)); }
  void Set(std::string_view name, Color value) const { Set(name, value.ToVec4()); }
  void Set(std::string_view name, std::span<const Vec4> values) const;
  void Set(std::string_view name, const Mat4& value) const;

 private:
  Program() = default;
  int Location(std::string_view name) const;

  Handle<Kind::Program> _handle = Handle<Kind::Program>::New();
  mutable StringMap<int> _locations;
};

}  // namespace pitwall::gpu
