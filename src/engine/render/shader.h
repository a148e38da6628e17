#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/render/gpu/program.h"

namespace pitwall {

/// A fragment shader behind the standard vertex shader, which does all lighting and fog: a software rasteriser can
/// afford that for each vertex, but not for each pixel.
///
/// The source sets `out vec4 pixel`, with premultiplied alpha. It may read `in vec4 color` (lit, tinted, fogged and
/// premultiplied), `in vec2 uv`, `in vec3 haze` (the share of `color` that is fog), `uniform sampler2D image`, and a
/// `uniform vec4` for each of the material's parameters.
class Shader {
 public:
  static Result<Shader> Decode(std::string_view source, std::string_view path) { return Shader(source, path); }
  Shader(std::string_view source, std::string_view name) : _source(source), _name(name) {}

  static Shader Plain();
  static Shader Textured();

  /// Compiles at the first call. Null for a source that does not compile, which is logged once.
  const gpu::Program* Program() const;

 private:
  std::string _source;
  std::string _name;
  mutable std::optional<Result<gpu::Program>> _program;
};

}  // namespace pitwall
