#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pitwall {

/// Lets its object fall, tumble and slide over solid colliders, as a box. The fields are read when it is enabled.
class RigidBody : public Component {
 public:
  static void Describe(TypeInfo& type);

  RigidBody();
  ~RigidBody() override;

  Vec3 size{1};
  float mass = 1;
  /// The share of its speed, and of its spin, that it loses in a second.
  float drag = 0;
  float angularDrag = 0;

  /// In the world's axes; `offset` is from the body's middle. Only while it is live.
  void AddImpulse(Vec3 impulse, Vec3 offset = Vec3(0));
  Result<> Validate() const override;

 private:
  struct Body;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  std::unique_ptr<Body> _body;
};

}  // namespace pitwall
