#pragma once

#include "engine/ui/slider.h"

namespace pitwall {

/// A slider whose handle takes up a share of the track.
class Scrollbar : public Slider {
 public:
  static void Describe(TypeInfo& type);

  /// From 0 to 1.
  float handleSize = 0.2f;

  void Paint(Painter& painter) const override;
};

}  // namespace pitwall
