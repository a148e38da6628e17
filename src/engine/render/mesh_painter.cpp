/*
 * Draws meshes at once by turning a `Material` and a `View` into a program, its uniforms and GL
 * state. `Use` does that set-up, and `Mesh::Draw` then works with whatever is in force. The two
 * `Draw` methods pair these steps for a single call. The painter keeps a reference to its view,
 * which must outlive it.
 */
#include "engine/render/mesh_painter.h"

#include "engine/core/slots.h"
#include "engine/render/gpu/state.h"

namespace pitwall {
namespace {

struct StandardShaders {
  Shader plain = Shader::Plain();
  Shader textured = Shader::Textured();
};

const Shader& ShaderOf(const Material& material) {
  // A material's own shader comes first; otherwise the presence of a texture picks the standard
  // one.
  if (material.shader) return *material.shader;
  return material.texture ? Slot<StandardShaders>().textured : Slot<StandardShaders>().plain;
}

gpu::State StateOf(const Material& material) {
  // Transparent things are tested against depth but do not write it, so they cannot hide one
  // another when they overlap.
  const gpu::Depth depth = material.transparent ? gpu::Depth::Test : gpu::Depth::TestAndWrite;
  return {material.transparent ? gpu::Blend::Premultiplied : gpu::Blend::Opaque,
          material.onTop ? gpu::Depth::Off : depth, material.doubleSided ? gpu::Cull::None : gpu::Cull::Back};
}

Vec3 Light(Color color, float strength) {
  const Vec3 rgb = color.ToVec4();
  // Squaring approximates the step from sRGB to linear light: a channel of 0.5 gives 0.25 before
  // the strength is applied.
  return rgb * rgb * strength;
}

void SetView(const gpu::Program& program, const View& view, bool fog) {
  const Atmosphere& air = view.atmosphere;
  program.Set("worldToClip", view.worldToClip);
  program.Set("eye", view.Eye());
  program.Set("toSun", glm::normalize(air.toSun));
  program.Set("sunLight", Light(air.sunColor, air.sunStrength));
  program.Set("skyLight", Light(air.ambientAbove, air.ambientStrength));
  program.Set("groundLight", Light(air.ambientBelow, air.ambientStrength));
  program.Set("fogColor", Vec3(air.fogColor.ToVec4()));
  // The second number is the reciprocal of the fog's depth: from 50 to 250 it is 1 / 200 = 0.005.
  // The lower bound prevents a division by zero when start and end meet. A material without fog
  // gets a limit of 0.
  program.Set("fog", Vec3(air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, 0.001f), fog ? air.fogLimit : 0));
}

void SetMaterial(const gpu::Program& program, const Material& material) {
  // Without a texture the corners span the unit square, so `corners` does not keep a value from an
  // earlier draw.
  const Rect corners = material.texture ? material.texture->Corners() : Rect{{0, 0}, {1, 1}};
  program.Set("materialColor", material.color);
  program.Set("corners", Vec4(corners.min, corners.max));
  program.Set("unlit", material.lit ? 0.0f : 1.0f);
  // Set after the standard uniforms, so a parameter of the same name replaces their value.
  for (const auto& [name, value] : material.parameters) program.Set(name, value);
  if (material.texture) material.texture->Bind();
}

}  // namespace

void MeshPainter::Draw(const Mesh& mesh, const Material& material, const Mat4& toWorld) {
  Draw(mesh, material, std::array{Instance(toWorld)});
}

void MeshPainter::Draw(const Mesh& mesh, const Material& material, std::span<const Instance> instances) {
  if (Use(material)) mesh.Draw(instances);
}

bool MeshPainter::Use(const Material& material) {
  const gpu::Program* program = ShaderOf(material).Program();
  // Nothing has been changed at this point, so a broken shader skips the draw and leaves the GL
  // state alone.
  if (!program) return false;
  // This has to come before the uniforms, which go to the program in use.
  program->Use();
  SetView(*program, _view, material.fog);
  SetMaterial(*program, material);
  gpu::Apply(StateOf(material));
  return true;
}

}  // namespace pitwall
