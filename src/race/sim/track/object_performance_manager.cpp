/*
 * Waits for the end of a frame and then swaps the renderer's material once; an object without a
 * renderer is left alone.
 */
#include "race/sim/track/object_performance_manager.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"

namespace pitwall {

void ObjectPerformanceManager::Describe(TypeInfo& type) { type.Field("patcher", &ObjectPerformanceManager::patcher); }

Routine ObjectPerformanceManager::Patch() {
  co_await EndOfFrame();
  if (MeshRenderer* renderer = GetObject().Get<MeshRenderer>()) renderer->material = patcher;
}

}  // namespace pitwall
