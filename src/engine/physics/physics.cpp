/*
 * Keeps Bullet shapes at the poses of their colliders, casts rays, moves rigid bodies and tells
 * trigger volumes what is inside them. Solid colliders go into Bullet's world for the bodies to
 * meet, while boxes that are not solid stay in a list for the triggers. Step takes the solids' new
 * poses, then moves the bodies, then senses the triggers. Rays do not go through Bullet's world:
 * each solid is tried in turn, at the pose it had when added or at the last Step.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/physics/trigger_volume.h"

namespace pitwall {
namespace {

constexpr float kGravity = 20;
constexpr float kBodyStep = 1.0f / 120;
// Eight steps of 1/120 s cover 1/15 s. Bullet drops what a longer frame has beyond that, so bodies
// slow down instead of costing ever more time.
constexpr int kMostBodySteps = 8;

struct NearestTriangle : btTriangleRaycastCallback {
  using btTriangleRaycastCallback::btTriangleRaycastCallback;
  // Bullet keeps the returned fraction as its new limit and reports only nearer triangles, so the
  // nearest is left at the end.
  btScalar reportHit(const btVector3&, btScalar fraction, int, int) override { return fraction; }
};

bool Overlap(const btBoxShape& a, const btTransform& poseA, const btBoxShape& b, const btTransform& poseB) {
  btDiscreteCollisionDetectorInterface::ClosestPointInput input;
  input.m_transformA = poseA;
  input.m_transformB = poseB;
  btPointCollector contact;
  btBoxBoxDetector(&a, &b).getClosestPoints(input, contact, nullptr);
  return contact.m_hasResult;
}

}  // namespace

struct Physics::Shape {
  explicit Shape(Collider& collider) : collider(collider), shape(collider.MakeShape()) {
    object.setCollisionShape(shape.get());
    Follow();
  }

  void Follow() {
    object.setWorldTransform(PoseOf(collider.GetObject()));
    shape->getAabb(object.getWorldTransform(), min, max);
  }

  const btBoxShape* AsBox() const {
    return shape->getShapeType() == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(shape.get()) : nullptr;
  }

  /// The share of the way at which the segment meets this shape, if that is below `limit`; else `limit`.
  float Cast(btVector3 from, btVector3 to, float limit) const {
    from = object.getWorldTransform().invXform(from);
    to = object.getWorldTransform().invXform(to);
    if (const btBoxShape* box = AsBox()) {
      btVector3 normal;
      // Goes in as the limit and comes out as the share of the hit; a segment that starts inside
      // the box gives 0.
      btScalar share = limit;
      return btRayAabb(from, to, -box->getHalfExtentsWithMargin(), box->getHalfExtentsWithMargin(), share, normal)
                 ? share
                 : limit;
    }
    NearestTriangle nearest(from, to);
    nearest.m_hitFraction = limit;
    // The tree is searched by a box, which for the short rays of this game is much cheaper than by the ray.
    btVector3 low = from;
    btVector3 high = from;
    low.setMin(to);
    high.setMax(to);
    // Whatever is not a box is taken for a triangle mesh, so another kind of shape would need a
    // branch of its own.
    static_cast<const btBvhTriangleMeshShape&>(*shape).processAllTriangles(&nearest, low, high);
    return nearest.m_hitFraction;
  }

  Collider& collider;
  std::shared_ptr<btCollisionShape> shape;
  btCollisionObject object;
  btVector3 min;
  btVector3 max;
};

struct Physics::Dynamics {
  Dynamics() { world.setGravity({0, -kGravity, 0}); }

  /// Bullet's default pools are sized for thousands of contacts.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return pools;
  }

  // The world keeps pointers to this and the next three members, so it is declared after them:
  // built last and destroyed first.
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Physics::Physics() : _dynamics(std::make_unique<Dynamics>()) {}
Physics::~Physics() = default;

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) const {
  const btVector3 from = ToBullet(ray.origin);
  const btVector3 to = ToBullet(ray.At(maxDistance));
  std::optional<RaycastHit> hit;
  float nearest = 1;
  for (const auto& solid : _solids) {
    const float share = solid->Cast(from, to, nearest);
    // A solid further away returns the limit itself and does not count. Over 10 units, shares of
    // 0.6 and then 0.4 leave a hit at 4.
    if (share < std::exchange(nearest, share)) hit = RaycastHit{&solid->collider, share * maxDistance};
  }
  return hit;
}

void Physics::Step(float seconds) {
  for (const auto& solid : _solids) solid->Follow();
  MoveBodies(seconds);
  SenseTriggers();
}

void Physics::MoveBodies(float seconds) {
  if (std::ranges::any_of(_bodies, &btRigidBody::isActive))
    _dynamics->world.stepSimulation(seconds, kMostBodySteps, kBodyStep);
}

void Physics::SenseTriggers() {
  for (const auto& sensed : _sensed) sensed->Follow();

  std::vector<Collider*> inside;
  // By index, because a listener may enable or disable volumes.
  for (std::size_t i = 0; i < _triggers.size(); ++i) {
    TriggerVolume& trigger = *_triggers[i];
    const btBoxShape volume(ToBullet(trigger.size / 2.0f));
    const btTransform pose = PoseOf(trigger.GetObject());
    btVector3 min;
    btVector3 max;
    volume.getAabb(pose, min, max);

    inside.clear();
    for (const auto& sensed : _sensed) {
      if (!TestAabbAgainstAabb2(min, max, sensed->min, sensed->max)) continue;
      const Object& object = sensed->collider.GetObject();
      if (&object == &trigger.GetObject() || (!trigger.senses.empty() && object.tag != trigger.senses)) continue;
      // AsBox is not null here, because Add puts nothing but boxes into _sensed.
      if (Overlap(volume, pose, *sensed->AsBox(), sensed->object.getWorldTransform()))
        inside.push_back(&sensed->collider);
    }
    trigger.SetInside(inside);
  }
}

void Physics::Add(Collider& collider) {
  auto shape = std::make_unique<Shape>(collider);
  if (collider.solid) {
    // The filters keep solids from being paired with one another. The world holds the object's
    // address, which stays the same when the pointer to the shape is moved.
    _dynamics->world.addCollisionObject(&shape->object, btBroadphaseProxy::StaticFilter,
                                        ~btBroadphaseProxy::StaticFilter);
    _solids.push_back(std::move(shape));
  } else if (shape->AsBox()) {
    _sensed.push_back(std::move(shape));
  }
}

void Physics::Remove(Collider& collider) {
  const auto isIt = [&](const std::unique_ptr<Shape>& shape) { return &shape->collider == &collider; };
  // Both lists are searched, because `solid` may have changed since the collider was added.
  if (const auto solid = std::ranges::find_if(_solids, isIt); solid != _solids.end()) {
    _dynamics->world.removeCollisionObject(&(*solid)->object);
    _solids.erase(solid);
  }
  if (std::erase_if(_sensed, isIt) == 0) return;
  // The collider leaves the volumes now and not at the next Step, so that none goes on listing it.
  // A copy of the list is walked, because listeners may change the list.
  for (TriggerVolume* trigger : std::vector(_triggers)) {
    std::vector<Collider*> inside = trigger->_inside;
    std::erase(inside, &collider);
    trigger->SetInside(inside);
  }
}

void Physics::Add(btRigidBody& body) {
  // The world and _bodies hold only pointers, so a body must be removed before it is destroyed.
  _dynamics->world.addRigidBody(&body);
  _bodies.push_back(&body);
}

void Physics::Remove(btRigidBody& body) {
  _dynamics->world.removeRigidBody(&body);
  std::erase(_bodies, &body);
}

}  // namespace pitwall
