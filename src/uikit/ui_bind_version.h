#pragma once

#include "engine/scene/component.h"

namespace pitwall {

/// Puts the game's version behind its own text.
class UIBindVersion : public Component {
  void Start() override;
};

}  // namespace pitwall
