/*
 * Converts rotations between Euler angles, quaternions and viewing directions.
 */
#include "engine/core/math.h"

namespace pitwall {

Quat FromEuler(Vec3 degrees) {
  // The rightmost turn applies first: roll, then pitch, then yaw. `ToEuler` relies on this order.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  constexpr float kPole = 0.999999f;
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Rounding can carry the value just past 1, where `asin` gives NaN.
  const float sinPitch = std::clamp(-axes[2].y, -1.0f, 1.0f);
  Vec3 radians{std::asin(sinPitch), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
  // Looking straight up or down, roll and yaw are the same turn: yaw takes all of it.
  if (std::abs(sinPitch) > kPole) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
  const Vec3 degrees = glm::degrees(radians);
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  constexpr float kTiny = 1e-12f;
  if (glm::dot(forward, forward) < kTiny) return kNoRotation;
  const Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  // `up` runs along `forward` here and gives no sideways axis, so another vector takes its place.
  if (glm::dot(x, x) < kTiny) x = glm::cross(std::abs(z.z) < 0.5f ? kForward * -z.y + kUp * z.x : kUp, z);
  x = glm::normalize(x);
  // The second axis is rebuilt from the other two, so `up` need not be at right angles to
  // `forward`.
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace pitwall
