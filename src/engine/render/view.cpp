/*
 * Answers what a camera can see and how large it looks. The constructor derives six clip planes
 * from `worldToClip`; the culling tests and the measures of size then work on world-space points.
 */
#include "engine/render/view.h"

namespace pitwall {
namespace {

/// The projection's vertical scale at a view of 43 degrees, for which draw ranges are chosen.
constexpr float kNormalZoom = 2.54f;
constexpr float kThickFog = 0.9f;

}  // namespace

View::View(const Mat4& pose, const Mat4& projection, const Rect& viewport, const Atmosphere& atmosphere)
    : pose(pose),
      projection(projection),
      worldToClip(projection * glm::inverse(pose)),
      viewport(viewport),
      atmosphere(atmosphere) {
  // A point is inside when x, y and z each lie between -w and w. The sum and the difference of the
  // w row with each other row are therefore the planes.
  const Mat4 rows = glm::transpose(worldToClip);
  for (int i = 0; i < 6; ++i) {
    const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    // With a normal of unit length, the dot product in `Sees` is a distance that can be compared
    // with a radius.
    _planes[i] = plane / glm::length(Vec3(plane));
  }
}

bool View::Sees(const Sphere& bounds) const {
  return std::ranges::all_of(_planes,
                             [&](Vec4 plane) { return glm::dot(plane, Vec4(bounds.centre, 1)) >= -bounds.radius; });
}

bool View::FogSwallows(const Sphere& bounds) const {
  return atmosphere.fogLimit >= kThickFog && glm::distance(bounds.centre, Eye()) - bounds.radius > atmosphere.fogEnd;
}

// At a vertical scale of 5.08, twice the normal zoom, something 100 away counts as 50 away.
// Distance does not matter to an orthographic view, so 1 stands in for it.
float View::ApparentDistance(Vec3 point) const {
  return (IsOrthographic() ? 1 : glm::distance(point, Eye())) * kNormalZoom / projection[1][1];
}

float View::Coverage(Vec3 point, float size) const { return size / 2 * kNormalZoom / ApparentDistance(point); }

}  // namespace pitwall
