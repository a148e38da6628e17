/*
 * Pairs one vertex shader, which does the lighting, paint and fog, with a plain or a textured
 * pixel shader. Colours leave the vertex shader already multiplied by alpha, with the fog's share
 * included and also passed on as `haze`.
 */
#include "engine/render/shader.h"

#include "engine/core/log.h"

namespace pitwall {
namespace {

// `rows` takes locations 5 to 7, so `tint` must start at 8. Its columns hold the rows of the
// object's transform, hence `position * rows`. With `fog` at (100, 1/200, 0.8), a point 200 away
// is halfway in and 0.4 hidden.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec2 slotAndGlow;
layout(location = 5) in mat3x4 rows;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec3 primary;
layout(location = 10) in vec3 secondary;
layout(location = 11) in vec3 accent;

uniform mat4 worldToClip;
uniform vec3 eye, toSun, sunLight, skyLight, groundLight, fogColor;
uniform vec3 fog;  // start, 1 / depth, the most that it hides
uniform vec4 materialColor, corners;
uniform float unlit;

out vec4 color;
out vec3 haze;
out vec2 uv;

void main() {
  vec3 world = position * rows;
  gl_Position = worldToClip * vec4(world, 1);
  uv = mix(corners.xy, corners.zw, vertexUv);

  float slot = slotAndGlow.x;
  vec4 surface = vertexColor * tint * materialColor;
  surface.rgb *= slot < 0.5 ? vec3(1) : slot < 1.5 ? primary : slot < 2.5 ? secondary : accent;

  // Light adds up linearly; the square root stands in for the sRGB curve.
  vec3 facing = normalize(vec4(normal, 0) * rows);
  vec3 light = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) + sunLight * max(dot(facing, toSun), 0.0);
  if (unlit + slotAndGlow.y < 0.5) surface.rgb *= sqrt(light);

  float hidden = fog.z * smoothstep(0.0, 1.0, (distance(world, eye) - fog.x) * fog.y);
  haze = fogColor * hidden * surface.a;
  color = vec4(min(surface.rgb, 1.0) * (1.0 - hidden) * surface.a + haze, surface.a);
}
)";

}  // namespace

Shader Shader::Plain() { return {"in vec4 color; out vec4 pixel; void main() { pixel = color; }", "plain"}; }

// The haze term takes back the texture's tint on the fog: with haze 0.2, surface 0.6 and an opaque
// texel of 0.5, the pixel is 0.4 + 0.1, which is 0.3 of surface plus the whole haze.
Shader Shader::Textured() {
  return {R"(
uniform sampler2D image;
in vec4 color;
in vec3 haze;
in vec2 uv;
out vec4 pixel;

void main() {
  vec4 texel = texture(image, uv);
  pixel = texel * color + vec4(haze * (texel.a - texel.rgb), 0);
}
)",
          "textured"};
}

// Compiles at the first call and keeps the outcome, even a failure, so an error is logged once and
// later calls just return null.
const gpu::Program* Shader::Program() const {
  if (!_program) {
    _program.emplace(gpu::Program::Compile(kVertexShader, _source));
    if (!*_program) LogError("{}: {}", _name, _program->error().message);
  }
  return *_program ? &**_program : nullptr;
}

}  // namespace pitwall
