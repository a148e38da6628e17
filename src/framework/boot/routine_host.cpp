/*
 * Keeps one component to run routines on, preferring the boot object and creating an object only
 * when there is none.
 */
#include "framework/boot/routine_host.h"

#include "engine/scene/world.h"
#include "framework/boot/zp_api.h"

namespace pitwall::ZP::Internal {

Component& InternalUtil::GetRuntimeBehaviour() {
  Ref<Component>& runtime = Slot<InternalUtil>()._runtime;
  if (!runtime) runtime = Zephron::ZpApi::Instance();
  if (!runtime) runtime = &Object::Create("[zp-runtime]").Add<ZPRuntime>();
  return *runtime;
}

}  // namespace pitwall::ZP::Internal
