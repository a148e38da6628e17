#pragma once

#include "engine/render/atmosphere.h"
#include "engine/scene/component.h"

namespace pitwall {

/// Gives the scene its light, fog and sky. Of several, the one enabled last counts, and it stays in force until
/// another takes over.
class Environment : public Component, public Atmosphere {
 public:
  static void Describe(TypeInfo& type);

  /// What cameras draw with now.
  static Atmosphere Current();

  /// The game seconds over which it takes over from the one before, unless that has only just come itself.
  float fadeSeconds = 0;

 private:
  void OnEnable() override;
};

}  // namespace pitwall
