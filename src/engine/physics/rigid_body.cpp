/*
 * Mirrors a scene object as a Bullet box. Enabling builds the box from the fields and the object's
 * pose and hands it to `Physics`, which moves it; late updates then copy the pose back to the
 * object while the body is awake. A pose set on the object meanwhile does not reach the body.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"

namespace pitwall {
namespace {

btVector3 InertiaOf(const btBoxShape& box, float mass) {
  btVector3 inertia;
  box.calculateLocalInertia(mass, inertia);
  return inertia;
}

}  // namespace

struct RigidBody::Body {
  // `state` keeps the address of `box`, so `box` must be declared first and outlive it. Bullet
  // takes half extents: a size of 2 becomes 1.
  Body(Vec3 size, float mass) : box(ToBullet(size / 2.0f)), state(mass, nullptr, &box, InertiaOf(box, mass)) {}

  btBoxShape box;
  btRigidBody state;
};

void RigidBody::Describe(TypeInfo& type) {
  type.Field("size", &RigidBody::size);
  type.Field("mass", &RigidBody::mass);
  type.Field("drag", &RigidBody::drag);
  type.Field("angularDrag", &RigidBody::angularDrag);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

Result<> RigidBody::Validate() const {
  if (std::min({size.x, size.y, size.z, mass}) <= 0) return Fail("a rigid body needs a size and a mass above 0");
  return {};
}

void RigidBody::AddImpulse(Vec3 impulse, Vec3 offset) {
  if (!_body) return;
  // Bullet does not move a sleeping body, so it is woken first.
  _body->state.activate();
  _body->state.applyImpulse(ToBullet(impulse), ToBullet(offset));
}

void RigidBody::OnEnable() {
  _body = std::make_unique<Body>(size, mass);
  _body->state.setCenterOfMassTransform(PoseOf(GetObject()));
  _body->state.setDamping(drag, angularDrag);
  _body->state.setFriction(1);
  Slot<Physics>().Add(_body->state);
}

void RigidBody::OnDisable() {
  // `Physics` keeps a bare pointer, which must go before the body does.
  Slot<Physics>().Remove(_body->state);
  _body.reset();
}

void RigidBody::LateUpdate() {
  if (!_body->state.isActive()) return;
  const btQuaternion rotation = _body->state.getOrientation();
  GetObject().SetPosition(FromBullet(_body->state.getCenterOfMassPosition()));
  GetObject().SetRotation({rotation.w(), rotation.x(), rotation.y(), rotation.z()});
}

}  // namespace pitwall
