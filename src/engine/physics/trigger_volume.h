#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/signal.h"

namespace pitwall {

/// A box that tells, once a frame, which box colliders have come into it and which have left. It senses those that are
/// not solid, except on its own object.
class TriggerVolume : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// In world units, around the object's origin.
  Vec3 size{1};
  /// Only colliders on objects with this tag count; empty for all.
  std::string senses;

  Signal<Collider&> entered;
  /// Also when either of the two is disabled or destroyed.
  Signal<Collider&> exited;

 private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;
  void SetInside(const std::vector<Collider*>& inside);

  std::vector<Collider*> _inside;
};

}  // namespace pitwall
