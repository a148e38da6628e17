/*
 * Implements the scene tree: making and copying objects, moving them between parents, and passing
 * activity, transforms and messages down to children and components. Two cached values drive most
 * of it. The world matrix is marked stale on a change and computed again when read, while the
 * activity flag is updated at once and the affected components are reconciled afterwards. New
 * copies stay dormant until their structure and fields are complete, so their components do not
 * start half configured.
 */
#include "engine/scene/object.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace pitwall {
namespace {

/// Copies the objects and makes their components, which still have their defaults.
Object& CopyStructure(const Object& original, Object& copy, Counterparts& counterparts) {
  counterparts.Add(original, copy);
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.SetActive(original.IsActive());
  copy.SetLocalPosition(original.LocalPosition());
  copy.SetLocalRotation(original.LocalRotation());
  copy.SetLocalScale(original.LocalScale());
  for (const auto& component : original.Components()) {
    Component& counterpart = copy.Add(component->Type());
    counterpart.SetEnabled(component->IsEnabled());
    counterparts.Add(*component, counterpart);
  }
  // The root of the copy is dormant, so children made here stay inactive, and so do their
  // components, until the fields are copied.
  for (const Object* child : original.Children()) {
    CopyStructure(*child, Object::Create(child->name, &copy), counterparts);
  }
  return copy;
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
  Object& object = Slot<World>().CreateDormant(std::move(name), parent);
  // The flag must be cleared first, since the refresh counts a dormant object as inactive. Under
  // an inactive parent the new object stays inactive all the same.
  object._dormant = false;
  object.RefreshActivity();
  return object;
}

Object& Object::Copy(Object* parent) const {
  World& world = Slot<World>();
  Counterparts counterparts;
  Object& copy = CopyStructure(*this, world.CreateDormant(name), counterparts);
  // Fields wait until the whole structure exists, because a field may refer to an object or
  // component that is copied later than its own.
  for (Component* component : ComponentsInTree(true)) {
    component->Type().CopyFields(component, counterparts.Of(component), counterparts);
  }
  // The copy is still dormant here, so the refresh inside SetParent activates nothing; that is
  // left to the last step.
  copy.SetParent(parent);
  world.Wake(copy);
  return copy;
}

void Object::Destroy(float delay) { Slot<World>()._doomedObjects.push_back({this, Time::Now() + delay}); }

void Object::SetActive(bool active) {
  if (active != std::exchange(_active, active)) RefreshActivity();
}

void Object::SetParent(Object* parent) {
  if (parent == _parent) return;
  // IsWithin also holds for the object itself, so this keeps the tree free of cycles, on which the
  // recursive walks would not end.
  if (parent && parent->IsWithin(*this)) return LogError("\"{}\" cannot become its own descendant", name);
  // Siblings() follows `_parent`, so the object has to leave the old list before the pointer
  // changes and join the new one after.
  std::erase(Siblings(), this);
  _parent = parent;
  Siblings().push_back(this);
  InvalidateTransform();
  RefreshActivity();
}

int Object::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts the other siblings, as this one is already out of the list. With A, B, C,
  // moving A to 1 gives B, A, C; moving it to 5 is clamped to 2 and makes it last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Object* Object::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // Only the first child with a matching name is followed: for "a/b" with two children "a", a "b"
  // under the second is not found.
  const auto child = std::ranges::find(_children, path.substr(0, slash), &Object::name);
  if (child == _children.end()) return nullptr;
  return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

bool Object::IsKeptAcrossScenes() const {
  const Object* root = this;
  while (root->_parent) root = root->_parent;
  // Only the root's flag counts; one set on a child has no effect while it has a parent.
  return root->_keptAcrossScenes;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::string Object::Path() const { return _parent ? _parent->Path() + '/' + name : name; }

void Object::SetLocalPosition(Vec3 position) {
  _position = position;
  InvalidateTransform();
}

void Object::SetLocalRotation(Quat rotation) {
  _rotation = rotation;
  InvalidateTransform();
}

void Object::SetLocalScale(Vec3 scale) {
  _scale = scale;
  InvalidateTransform();
}

const Mat4& Object::LocalToWorld() const {
  // Reading the parent's matrix refreshes every stale ancestor too, so a fresh matrix has only
  // fresh ones above it. Without rotation, a parent at x = 10 with scale 2 puts a child at local x
  // = 1 at 10 + 2 * 1 = 12.
  if (std::exchange(_transformStale, false)) {
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    const Mat4 local{Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0),
                     Vec4(_position, 1)};
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
  }
  return _localToWorld;
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  // The conjugate is the inverse only for a unit quaternion, so rotations must be kept normalized.
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  // Undoes the translation first, then rotation and scale together, so no scale from here up to
  // the root may be zero.
  return glm::inverse(glm::mat3(LocalToWorld())) * (worldPoint - Position());
}

Component& Object::Add(const TypeInfo& type) {
  Component& component = *_components.emplace_back(type.create());
  // Owner and type must be in place before the world and Reconcile see the component. The
  // reference stays good if more components are added, because the vector holds pointers.
  component._object = this;
  component._type = &type;
  Slot<World>().Enlist(component);
  component.Reconcile();
  return component;
}

// Activity matters only until the first receiver: if that one deactivates the object, the
// remaining components still get the message.
bool Object::SendMessage(std::string_view message, const Argument& argument) {
  bool received = false;
  // By index, because a receiver may add components.
  for (std::size_t i = 0, count = _components.size(); i < count && (received || _activeInHierarchy); ++i) {
    Component& component = *_components[i];
    if (const ActionInfo* action = component.Type().FindAction(message); action && !component._retired) {
      action->invoke(component, argument);
      received = true;
    }
  }
  return received;
}

void Object::SendRequiredMessage(std::string_view message, const Argument& argument) {
  if (!SendMessage(message, argument)) LogError("The message \"{}\" has no receiver on \"{}\"", message, name);
}

void Object::BroadcastMessage(std::string_view message, const Argument& argument) {
  SendMessage(message, argument);
  // Checked after sending, so a receiver that deactivates this object also keeps the message from
  // its children.
  if (!_activeInHierarchy) return;
  // Walks a copy of the list, since a receiver may add, move or remove children.
  for (Object* child : std::vector(_children)) child->BroadcastMessage(message, argument);
}

std::vector<Object*>& Object::Siblings() const { return _parent ? _parent->_children : Slot<World>()._roots; }

std::vector<Component*> Object::ComponentsInTree(bool includeInactive) const {
  std::vector<Component*> components;
  const auto collect = [&](const auto& self, const Object& object) -> void {
    for (const auto& component : object._components) components.push_back(component.get());
    for (const Object* child : object._children) {
      // Tests the child's own flag, so the walk also works below an inactive ancestor; an inactive
      // child hides its whole subtree.
      if (includeInactive || child->_active) self(self, *child);
    }
  };
  collect(collect, *this);
  return components;
}

void Object::InvalidateTransform() {
  // Below a stale transform everything is stale already.
  if (std::exchange(_transformStale, true)) return;
  for (Object* child : _children) child->InvalidateTransform();
}

void Object::RefreshActivity() {
  std::vector<Component*> affected;
  UpdateActivity(affected);
  // Runs after all flags are set and on a separate list, so a component that changes the tree here
  // disturbs no walk over it.
  for (Component* component : affected) component->Reconcile();
}

void Object::UpdateActivity(std::vector<Component*>& affected) {
  const bool active = _active && !_dormant && (!_parent || _parent->_activeInHierarchy);
  // An unchanged flag ends the descent, because the children depend on nothing else above them. A
  // child switched off itself stays off when its parent comes on, and its subtree is not visited.
  if (active == std::exchange(_activeInHierarchy, active)) return;
  for (const auto& component : _components) affected.push_back(component.get());
  for (Object* child : _children) child->UpdateActivity(affected);
}

}  // namespace pitwall
