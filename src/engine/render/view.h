#pragma once

#include <array>

#include "engine/render/atmosphere.h"
#include "engine/render/mesh.h"

namespace pitwall {

/// What one camera sees in one frame.
class View {
 public:
  /// `pose` is the camera's place in the world; `viewport` is in pixels from the target's top left.
  View(const Mat4& pose, const Mat4& projection, const Rect& viewport, const Atmosphere& atmosphere = {});

  Vec3 Eye() const { return pose[3]; }
  Vec3 Forward() const { return pose[2]; }
  bool IsOrthographic() const { return projection[3][3] != 0; }

  bool Sees(const Sphere& bounds) const;
  /// Whether fog leaves no more than a trace of it.
  bool FogSwallows(const Sphere& bounds) const;
  /// How far away things at `point` would have to be to look as small through a normal lens; chooses their detail.
  float ApparentDistance(Vec3 point) const;
  /// The share of the picture's height that something of that size at `point` covers.
  float Coverage(Vec3 point, float size) const;

  const Mat4 pose;
  const Mat4 projection;
  const Mat4 worldToClip;
  const Rect viewport;
  const Atmosphere atmosphere;

 private:
  std::array<Vec4, 6> _planes;
};

}  // namespace pitwall
