#include "engine/engine_components.h"

#include "engine/render/render_components.h"
#include "engine/scene/component_types.h"
#include "engine/scene/spin.h"

namespace pitwall {

void AddEngineComponents(ComponentTypes& types) {
  // Scene
  types.Add<Spin>("Spin");

  // Drawing
  AddRenderComponents(types);

  // Physics

  // Audio and video

  // Interface
}

}  // namespace pitwall
