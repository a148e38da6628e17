/*
 * Registers the render components with a `ComponentTypes`, each under a text name.
 */
#include "engine/render/render_components.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/livery.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/rainfall.h"
#include "engine/render/rolling_wheel.h"
#include "engine/render/video_player.h"
#include "engine/scene/component_types.h"

namespace pitwall {

// The names are separate from the class names, so renaming a class leaves them as they are:
// `MeshRenderer` is "Mesh", `ParticleSystem` is "Particles" and `RollingWheel` is "Wheel".
void AddRenderComponents(ComponentTypes& types) {
  types.Add<Livery>("Livery");
  types.AddObject<Camera>("Camera");
  types.AddObject<Environment>("Environment");
  types.AddObject<MeshRenderer>("Mesh");
  types.AddObject<ParticleSystem>("Particles");
  types.AddObject<Rainfall>("Rainfall");
  types.AddObject<RollingWheel>("Wheel");
  types.Add<VideoPlayer>("VideoPlayer");
}

}  // namespace pitwall
