#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pitwall {

/// Turns its object at an even rate, like a turntable or a loading spinner.
class Spin : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// About the object's own axes.
  Vec3 degreesPerSecond{0, 15, 0};
  /// Keeps turning while the game is paused.
  bool realTime = true;

 private:
  void Animate() override;
};

}  // namespace pitwall
