#pragma once

#include "engine/scene/component.h"

namespace pitwall {

/// The hub scene's meeting point for game-wide events. The offer manager finds it when it starts; no event goes
/// through it yet, so it holds nothing.
class GlobalEventManager : public Component {
 public:
  static void Describe(TypeInfo& /*type*/) {}
};

}  // namespace pitwall
