#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/argument.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace pitwall {

/// A node of the scene: a transform with children and components. Nothing is freed before the end of a frame, so a
/// plain pointer is good until then; what is kept longer is a `Ref`.
class Object final : public Referable {
 public:
  std::string name;
  std::string tag;
  /// 0 to 31; cameras and ray casts choose by layer.
  int layer = 0;

  /// An active, empty object in the current scene.
  static Object& Create(std::string name, Object* parent = nullptr);
  /// Copies this object, its children and their described fields as they are now, and places the copy last under
  /// `parent`. References to something inside the original lead to its counterpart.
  Object& Copy(Object* parent) const;
  /// At the end of the frame, or of the first frame after `delay` seconds of game time.
  void Destroy(float delay = 0);
  /// Lets a root object survive scene loads.
  void KeepAcrossScenes() { _keptAcrossScenes = true; }
  /// Whether its root survives scene loads, and this with it.
  bool IsKeptAcrossScenes() const;

  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Hierarchy

  Object* Parent() const { return _parent; }
  /// Keeps the local transform. Null makes this a root.
  void SetParent(Object* parent);
  /// A snapshot is needed to add, move or remove children while walking them.
  const std::vector<Object*>& Children() const { return _children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// By name, or by a path of names with slashes; active or not.
  Object* FindChild(std::string_view path) const;
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const Object& ancestor) const;
  /// The names from the root down, with slashes.
  std::string Path() const;

  // Transform

  Vec3 LocalPosition() const { return _position; }
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  const Mat4& LocalToWorld() const;
  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  /// About the object's own axes.
  void Rotate(Vec3 eulerDegrees) { SetLocalRotation(glm::normalize(_rotation * FromEuler(eulerDegrees))); }
  void LookAt(Vec3 worldPoint, Vec3 up = kUp) { SetRotation(LookRotation(worldPoint - Position(), up)); }

  // Components

  /// On an active object the component is created and enabled before this returns.
  Component& Add(const TypeInfo& type);
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// The first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// Here or on the nearest ancestor.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !_parent ? match : _parent->GetInParents<T>();
  }
  /// Here and below, depth first.
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> matches;
    for (Component* component : ComponentsInTree(includeInactive)) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    const std::vector<T*> matches = GetAllInChildren<T>(includeInactive);
    return matches.empty() ? nullptr : matches.front();
  }

  // Messages

  /// Calls the action `message` of every component that has one, and says whether any did. Inactive objects hear
  /// nothing.
  bool SendMessage(std::string_view message, const Argument& argument = {});
  /// The same, but it is a logged error when nobody listens.
  void SendRequiredMessage(std::string_view message, const Argument& argument = {});
  /// To this object and all active objects below it.
  void BroadcastMessage(std::string_view message, const Argument& argument = {});

 private:
  friend class World;

  Object() = default;
  std::vector<Object*>& Siblings() const;
  std::vector<Component*> ComponentsInTree(bool includeInactive) const;
  void InvalidateTransform();
  /// Brings the flags below this object up to date, then tells the components.
  void RefreshActivity();
  void UpdateActivity(std::vector<Component*>& affected);

  Object* _parent = nullptr;
  std::vector<Object*> _children;
  std::vector<std::unique_ptr<Component>> _components;

  Vec3 _position{0};
  Quat _rotation = kNoRotation;
  Vec3 _scale{1};
  mutable Mat4 _localToWorld{1};
  mutable bool _transformStale = true;

  bool _active = true;
  bool _activeInHierarchy = false;
  /// Still being put together: inactive whatever `_active` says.
  bool _dormant = true;
  bool _keptAcrossScenes = false;
  bool _retired = false;
};

}  // namespace pitwall
