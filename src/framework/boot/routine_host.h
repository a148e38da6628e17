#pragma once

#include "engine/scene/component.h"

namespace pitwall::ZP::Internal {

/// Does nothing but own routines.
class ZPRuntime : public Component {};

class InternalUtil {
 public:
  /// Where the static facades run their routines: the boot object, or else an object that lasts for the scene.
  static Component& GetRuntimeBehaviour();

 private:
  Ref<Component> _runtime;
};

}  // namespace pitwall::ZP::Internal
