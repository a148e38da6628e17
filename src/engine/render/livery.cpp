/*
 * Pushes colours from its lists into the mesh renderers on and below its object. A scheme is an
 * index into both lists, and it is applied on creation and again whenever it is set. The accent is
 * passed on directly and is not stored here.
 */
#include "engine/render/livery.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"

namespace pitwall {

void Livery::Describe(TypeInfo& type) {
  type.Field("primaries", &Livery::primaries);
  type.Field("secondaries", &Livery::secondaries);
  type.Field("scheme", &Livery::_scheme);
  type.Action("SetScheme", &Livery::SetScheme);
}

void Livery::SetScheme(int scheme) {
  const auto pick = [&](const std::vector<Color>& colors) {
    // The lists are checked separately, so a scheme with a primary but no secondary gets white for
    // the latter alone.
    return scheme >= 0 && scheme < std::ssize(colors) ? colors[scheme] : kWhite;
  };
  for (Livery* livery : GetObject().GetAllInChildren<Livery>(true)) livery->_scheme = scheme;
  for (MeshRenderer* renderer : GetObject().GetAllInChildren<MeshRenderer>(true)) {
    renderer->primary = pick(primaries);
    renderer->secondary = pick(secondaries);
  }
}

void Livery::SetAccent(Color accent) {
  for (MeshRenderer* renderer : GetObject().GetAllInChildren<MeshRenderer>(true)) renderer->accent = accent;
}

}  // namespace pitwall
