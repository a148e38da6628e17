/*
 * Makes the Bullet shapes of box and mesh colliders and ties the colliders to Physics while they
 * are enabled. A box makes a new shape whenever it is asked, while a mesh is built once in Decode
 * and its shape is shared by the colliders that use it.
 */
#include "engine/physics/collider.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_points.h"
#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"

namespace pitwall {
namespace {

/// Bullet's shape only points at its triangles.
struct OwnedTriangles {
  explicit OwnedTriangles(const std::vector<Vec3>& corners) {
    for (std::size_t i = 0; i < corners.size(); i += 3) {
      triangles.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    }
    // The shape builds its search tree from the triangles here, so they must all be added first.
    shape.emplace(&triangles, true);
  }

  btTriangleMesh triangles;
  std::optional<btBvhTriangleMeshShape> shape;
};

}  // namespace

void Collider::Describe(TypeInfo& type) { type.Field("solid", &Collider::solid); }

void Collider::OnEnable() { Slot<Physics>().Add(*this); }

void Collider::OnDisable() { Slot<Physics>().Remove(*this); }

void BoxCollider::Describe(TypeInfo& type) {
  Collider::Describe(type);
  type.Field("size", &BoxCollider::size);
}

Result<> BoxCollider::Validate() const {
  if (std::min({size.x, size.y, size.z}) <= 0) return Fail("a box needs a size above 0");
  return {};
}

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape() const {
  // Bullet takes half the size: a size of 2 reaches 1 to each side.
  return std::make_shared<btBoxShape>(ToBullet(size / 2.0f));
}

Result<CollisionMesh> CollisionMesh::Decode(std::string_view bytes, std::string_view) {
  const Result<Json> file = ParseJson(bytes);
  PITWALL_TRY(file);
  const Result<std::vector<Vec3>> corners = ReadPoints(*file, "triangles");
  PITWALL_TRY(corners);
  if (corners->empty() || corners->size() % 3 != 0) return Fail("\"triangles\" needs nine numbers for each triangle");
  const auto owned = std::make_shared<OwnedTriangles>(*corners);
  // Points at the shape but owns the triangles with it, so they live as long as anything holds the
  // shape.
  return CollisionMesh{{owned, &*owned->shape}};
}

// Leaves out `solid`, because Physics drops a collider that is neither solid nor a box.
void MeshCollider::Describe(TypeInfo& type) { type.Field("mesh", &MeshCollider::mesh); }

Result<> MeshCollider::Validate() const {
  if (!mesh) return Fail("a mesh collider needs a mesh");
  return {};
}

}  // namespace pitwall
