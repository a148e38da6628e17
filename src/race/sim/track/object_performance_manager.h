#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace pitwall {

/// Gives its object's renderer another material once the first frame has been drawn.
class ObjectPerformanceManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::shared_ptr<const Material> patcher;

 private:
  void Start() override { StartRoutine(Patch()); }
  Routine Patch();
};

}  // namespace pitwall
