#pragma once

#include "engine/scene/object.h"

namespace pitwall {

/// For an object that must be there to be found while its scene is created, and hidden afterwards.
class DisableOnStart : public Component {
  void Start() override { GetObject().SetActive(false); }
};

}  // namespace pitwall
