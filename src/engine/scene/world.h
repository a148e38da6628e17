#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/slots.h"
#include "engine/scene/object.h"

namespace pitwall {

/// Owns every object, and takes their components through a frame in the order of their creation. `Slot<World>()`.
class World {
 public:
  const std::vector<Object*>& Roots() const { return _roots; }

  /// Every `T` there is, active or not, in creation order. Good until a component is added or removed.
  template <class T>
  const std::vector<Component*>& All() {
    return AllMatching(typeid(T), [](const Component& component) { return !!dynamic_cast<const T*>(&component); });
  }
  Object* FindObject(std::string_view name) const;
  /// To every active object.
  void BroadcastMessage(std::string_view message, const Argument& argument = {});

  // Building: nothing below a dormant object is created or found before it wakes.

  Object& CreateDormant(std::string name, Object* parent = nullptr);
  void Wake(Object& object);
  /// Turns the children of a dormant object into roots, wakes them together and drops the empty shell.
  void WakeAsRoots(Object& holder);

  // The frame, as the engine drives it.

  void RunStarts();
  void RunUpdates() { RunStep(Component::kUpdate, &Component::Update); }
  void ResumeRoutines() { _routines.ResumeDue(false); }
  void RunAnimations() { RunStep(Component::kAnimate, &Component::Animate); }
  void RunLateUpdates() { RunStep(Component::kLateUpdate, &Component::LateUpdate); }
  void ResumeEndOfFrameRoutines() { _routines.ResumeDue(true); }
  void DestroyDoomed();
  /// Destroys, at once, all but the roots that are dormant or kept across scenes.
  void DestroyScene();
  void DestroyEverything();
  void NotifyPause(bool paused);
  void NotifyQuit();

 private:
  friend class Component;
  friend class Object;

  struct Doom {
    Ref<Object> object;
    double time;
  };
  /// The components of one type among the first `scanned` of all.
  struct TypeIndex {
    std::vector<Component*> matches;
    std::size_t scanned = 0;
  };

  void Enlist(Component& component);
  const std::vector<Component*>& AllMatching(std::type_index type, bool (*matches)(const Component&));
  void RunStep(Component::Step step, void (Component::*call)());
  template <class Call>
  void NotifyActive(Call call);
  void Retire(Object& object);
  void FreeRetired();

  std::vector<std::unique_ptr<Object>> _objects;
  std::vector<Object*> _roots;
  std::vector<Component*> _components;
  std::unordered_map<std::type_index, TypeIndex> _byType;
  std::vector<Component*> _starting;
  std::array<std::vector<Component*>, Component::kStepCount> _steps;
  std::vector<Doom> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  RoutineScheduler _routines;
};

/// The components of type `T` on active objects, in creation order.
template <class T>
std::vector<T*> FindAll() {
  std::vector<T*> found;
  for (Component* component : Slot<World>().All<T>()) {
    if (component->GetObject().IsActiveInHierarchy()) found.push_back(dynamic_cast<T*>(component));
  }
  return found;
}

/// The first of `FindAll`, or null.
template <class T>
T* Find() {
  for (Component* component : Slot<World>().All<T>()) {
    if (component->GetObject().IsActiveInHierarchy()) return dynamic_cast<T*>(component);
  }
  return nullptr;
}

/// The first active object of that name, or null.
inline Object* FindObject(std::string_view name) { return Slot<World>().FindObject(name); }

}  // namespace pitwall
