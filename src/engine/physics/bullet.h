#pragma once

// For the sources of this folder only.

#include <btBulletDynamicsCommon.h>

#include "engine/scene/object.h"

namespace pitwall {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

/// Position and rotation in the world, without scale.
inline btTransform PoseOf(const Object& object) {
  const Quat rotation = object.Rotation();
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(object.Position()));
}

}  // namespace pitwall
