#pragma once

#include "engine/scene/object.h"

namespace pitwall::Zephron {

/// Keeps its object, a root, across scene loads.
class DontDestroy : public Component {
  void Start() override { GetObject().KeepAcrossScenes(); }
};

}  // namespace pitwall::Zephron
