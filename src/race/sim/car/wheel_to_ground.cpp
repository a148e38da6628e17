/*
 * Finds the surface under a wheel by casting a ray and searching the name of the collider it hits,
 * and picks the smoke colour to match.
 */
#include "race/sim/car/wheel_to_ground.h"

#include "engine/physics/physics.h"
#include "engine/scene/describe.h"

namespace pitwall {
namespace {

constexpr float kRayLength = 50;

}  // namespace

void WheelToGround::Describe(TypeInfo& type) {
  type.Field("wheelRender", &WheelToGround::wheelRender);
  type.Field("defaultmokeColor", &WheelToGround::defaultmokeColor);
  type.Field("grassSmokeColor", &WheelToGround::grassSmokeColor);
  type.Field("gravelSmokeColor", &WheelToGround::gravelSmokeColor);
}

Color WheelToGround::GetSmokeColor() const {
  if (puncture || IsWheelOn(G_GRAVEL) || IsWheelOn(G_SAND)) return gravelSmokeColor;
  return IsWheelOn(G_GRASS) ? grassSmokeColor : defaultmokeColor;
}

void WheelToGround::Update() {
  const Mat4& pose = GetObject().LocalToWorld();
  const auto hit = Slot<Physics>().Raycast({pose[3], glm::normalize(pose[2])}, kRayLength);
  // A miss, or a name without a known surface, leaves the last surface in place.
  if (hit && hit->collider != _lastHit) {
    _lastHit = hit->collider;
    const std::string name = ToLower(hit->collider->GetObject().name);
    for (const std::string_view surface : {G_ROAD, G_CURB, G_GRASS, G_GRAVEL, G_SAND}) {
      // The view refers to the constant, not to the local name, so it stays valid. If several
      // match, the last in the list wins.
      if (Contains(name, surface)) surfaceName = surface;
    }
  }
  if (wheelRender) wheelRender->SetEnabled(!puncture);
}

}  // namespace pitwall
