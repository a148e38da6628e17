/*
 * Registers the engine's own component types in the table it is given, each under a text name.
 * Scene, physics and audio types are added here one by one, while drawing and interface types come
 * from functions of their own. `Engine::Start` calls it as its last step.
 */
#include "engine/engine_components.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/path_follower.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/render/render_components.h"
#include "engine/scene/component_types.h"
#include "engine/scene/spin.h"
#include "engine/ui/ui_components.h"

namespace pitwall {

void AddEngineComponents(ComponentTypes& types) {
  // Scene
  types.Add<Spin>("Spin");

  // Drawing
  AddRenderComponents(types);

  // Physics
  types.Add<BoxCollider>("BoxCollider");
  types.Add<MeshCollider>("MeshCollider");
  types.Add<PathFollower>("PathFollower");
  types.Add<RigidBody>("RigidBody");
  types.Add<TriggerVolume>("TriggerVolume");

  // Audio and video
  types.Add<AudioListener>("AudioListener");
  types.Add<AudioSource>("AudioSource");

  // Interface
  AddUiComponents(types);
}

}  // namespace pitwall
