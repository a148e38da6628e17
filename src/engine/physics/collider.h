#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class btCollisionShape;

namespace pitwall {

/// A shape that moves with its object. Its measures are world units, whatever the object's scale, and are read when it
/// is enabled.
class Collider : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Rays and rigid bodies meet solid colliders. Trigger volumes sense only boxes that are not.
  bool solid = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;

  virtual std::shared_ptr<btCollisionShape> MakeShape() const = 0;
};

class BoxCollider : public Collider {
 public:
  static void Describe(TypeInfo& type);

  /// Around the object's origin.
  Vec3 size{1};

  Result<> Validate() const override;

 private:
  std::shared_ptr<btCollisionShape> MakeShape() const override;
};

/// Triangles that never change. The file is JSON: {"triangles": [nine numbers for each]}.
struct CollisionMesh {
  static Result<CollisionMesh> Decode(std::string_view bytes, std::string_view path);

  std::shared_ptr<btCollisionShape> shape;
};

class MeshCollider : public Collider {
 public:
  static void Describe(TypeInfo& type);

  std::shared_ptr<const CollisionMesh> mesh;

  Result<> Validate() const override;

 private:
  std::shared_ptr<btCollisionShape> MakeShape() const override { return mesh->shape; }
};

}  // namespace pitwall
