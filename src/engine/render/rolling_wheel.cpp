#include "engine/render/rolling_wheel.h"

#include "engine/scene/describe.h"

namespace pitwall {
namespace {

/// More than this between two pictures would flicker instead of roll.
constexpr float kMostRollPerFrame = 37;
constexpr float kMostSteer = 24;
/// In wheel radii. Far longer than a real car's, so that steering shows from a distance.
constexpr float kWheelbase = 36;
constexpr float kSteerSmoothing = 0.25f;

}  // namespace

void RollingWheel::Describe(TypeInfo& type) {
  MeshRenderer::Describe(type);
  type.Field("steers", &RollingWheel::steers);
}

void RollingWheel::AddTo(DrawList& list) const {
  const Mat4& toWorld = GetObject().LocalToWorld();
  Follow(toWorld);

  // Turned before it is stretched to its width, or steering would shear it.
  const Vec3 size = GetObject().LocalScale();
  AddAt(list, glm::scale(glm::scale(toWorld, 1.0f / size) * glm::mat4_cast(FromEuler({_roll, _steer, 0})), size));
}

void RollingWheel::Follow(const Mat4& toWorld) const {
  const Mat4 last = std::exchange(_lastDrawn, toWorld).value_or(toWorld);
  const Vec4 forward = toWorld[2];
  const float radii = glm::dot(toWorld[3] - last[3], forward) / glm::dot(forward, forward);
  if (!(std::abs(radii) > 0.01f)) return;
  _roll = Repeat(_roll + std::clamp(glm::degrees(radii), -kMostRollPerFrame, kMostRollPerFrame), 360);
  if (!steers) return;
  const float turned = glm::degrees(glm::dot(glm::normalize(forward), glm::normalize(last[0])));
  _steer = Lerp(_steer, std::clamp(turned / radii * kWheelbase, -kMostSteer, kMostSteer), kSteerSmoothing);
}

}  // namespace pitwall
