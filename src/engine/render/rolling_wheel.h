#pragma once

#include "engine/render/mesh_renderer.h"

namespace pitwall {

/// Draws a wheel of radius 1 that rolls about x as its object travels along z. The object itself never turns, and
/// nothing is worked out unless it is drawn.
class RollingWheel : public MeshRenderer {
 public:
  static void Describe(TypeInfo& type);

  /// Turns into the bends of its path.
  bool steers = false;

  void AddTo(DrawList& list) const override;

 private:
  void Follow(const Mat4& toWorld) const;

  mutable std::optional<Mat4> _lastDrawn;
  mutable float _roll = 0;
  mutable float _steer = 0;
};

}  // namespace pitwall
