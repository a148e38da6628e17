#pragma once

#include "engine/scene/component.h"

namespace pitwall {

/// Paints the garages, the children of its object that are called "teamPit", in the colours of the cars that stop
/// there.
class TeamPits : public Component {
 private:
  void Start() override;
};

}  // namespace pitwall
