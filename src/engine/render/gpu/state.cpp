/*
 * Turns the engine's small description of blending, depth and culling into GL state, and adjusts a
 * few choices to the driver. `Apply` sets the whole of that state whatever was there before, so
 * draws do not depend on their predecessors. The driver's name decides whether rendering counts as
 * software.
 */
#include "engine/render/gpu/state.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

namespace pitwall::gpu {
namespace {

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

bool IsSoftware() {
  const std::string driver = DriverName();
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                             [&](const char* name) { return driver.find(name) != driver.npos; });
}

}  // namespace

void Apply(const State& state) {
  Switch(GL_BLEND, state.blend != Blend::Opaque);
  const GLenum behind = state.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
  // Alpha itself is weighted by one even for straight colours: half-transparent over opaque gives
  // 0.5 + 1 * 0.5 = 1, where weighting by itself would leave 0.75.
  glBlendFuncSeparate(state.blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, behind, GL_ONE, behind);

  Switch(GL_DEPTH_TEST, state.depth != Depth::Off);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.depth == Depth::TestAndWrite);

  Switch(GL_CULL_FACE, state.cull != Cull::None);
  glFrontFace(GL_CW);
  glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
}

std::string DriverName() {
  const GLubyte* name = glGetString(GL_RENDERER);
  return name ? reinterpret_cast<const char*>(name) : "";
}

int AffordableSamples() { return IsSoftware() ? 0 : 4; }

void StartRasterising() {
  if (IsSoftware()) glFlush();
}

void Finish() { glFinish(); }

}  // namespace pitwall::gpu
