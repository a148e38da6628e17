#include "engine/render/rainfall.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"

namespace pitwall {
namespace {

/// The side of the cube of rain, which repeats through all space and is drawn once, ahead of the camera.
constexpr float kCube = 24;
constexpr float kStreakLength = 1.1f;
/// For each unit of distance, so that every streak is about a pixel wide.
constexpr float kStreakWidth = 0.0014f;

struct Streak {
  Mesh mesh = Mesh::Quad();
  Material material{.lit = false, .fog = false, .transparent = true, .doubleSided = true, .order = 1};
};

}  // namespace

void Rainfall::Describe(TypeInfo& type) {
  type.Field("drops", &Rainfall::drops);
  type.Field("velocity", &Rainfall::velocity);
  type.Field("color", &Rainfall::color);
}

void Rainfall::AddTo(DrawList& list) const {
  const View& view = list.view;
  if (view.IsOrthographic()) return;
  const Streak& streak = Slot<Streak>();
  const Vec3 corner = view.Eye() + view.Forward() * (kCube / 2 + 1) - kCube / 2;
  const Vec3 fallen = glm::mod(glm::dvec3(velocity) * Time::Now(), double{kCube});
  const Vec3 along = glm::normalize(velocity) * kStreakLength;

  Random places;
  for (int i = 0; i < drops; ++i) {
    const Vec3 start = Vec3{places.Value(), places.Value(), places.Value()} * kCube;
    const Vec3 position = corner + glm::mod(start + fallen - corner, kCube);
    const Vec3 away = position - view.Eye();
    const Vec3 across = glm::cross(along, away) * (kStreakWidth / kStreakLength);
    list.Add(streak.mesh, streak.material,
             Mat4(Vec4(across, 0), Vec4(along, 0), Vec4(away * 0.01f, 0), Vec4(position, 1)), {color});
  }
}

}  // namespace pitwall
