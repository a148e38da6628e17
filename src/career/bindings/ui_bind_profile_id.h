#pragma once

#include "engine/scene/component.h"

namespace pitwall {

/// Puts the player's profile id behind its own text.
class UIBindProfileID : public Component {
  void Start() override;
};

}  // namespace pitwall
