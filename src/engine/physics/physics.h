#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ray.h"

class btRigidBody;

namespace pitwall {

class Collider;
class TriggerVolume;

struct RaycastHit {
  Collider* collider;
  float distance;
};

/// The live colliders, trigger volumes and rigid bodies. `Slot<Physics>()`.
class Physics {
 public:
  Physics();
  ~Physics();

  /// The nearest solid collider, where it was at the last step or when it was enabled.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

  /// Moves the rigid bodies, then tells the trigger volumes, in the order in which they were enabled.
  void Step(float seconds);

 private:
  friend class Collider;
  friend class RigidBody;
  friend class TriggerVolume;
  struct Dynamics;
  struct Shape;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(TriggerVolume& trigger) { _triggers.push_back(&trigger); }
  void Remove(TriggerVolume& trigger) { std::erase(_triggers, &trigger); }
  void Add(btRigidBody& body);
  void Remove(btRigidBody& body);

  void MoveBodies(float seconds);
  void SenseTriggers();

  std::vector<std::unique_ptr<Shape>> _solids;
  std::vector<std::unique_ptr<Shape>> _sensed;
  std::vector<TriggerVolume*> _triggers;
  std::vector<btRigidBody*> _bodies;
  std::unique_ptr<Dynamics> _dynamics;
};

}  // namespace pitwall
