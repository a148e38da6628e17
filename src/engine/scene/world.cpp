/*
 * Keeps the objects and takes their components through each frame. Removal has two stages: Retire
 * marks and unlinks while the memory is still valid, then FreeRetired clears the marked items out
 * of the lists. DestroyDoomed runs both for whatever is due on the doomed lists. Code that runs
 * during a walk may change the lists, so many walks go by index or over a copy.
 */
#include "engine/scene/world.h"

#include "engine/core/time.h"

namespace pitwall {

Object* World::FindObject(std::string_view name) const {
  for (const auto& object : _objects) {
    if (object->IsActiveInHierarchy() && object->name == name) return object.get();
  }
  return nullptr;
}

void World::BroadcastMessage(std::string_view message, const Argument& argument) {
  // A copy, since a receiver may add roots.
  for (Object* root : std::vector(_roots)) root->BroadcastMessage(message, argument);
}

Object& World::CreateDormant(std::string name, Object* parent) {
  Object& object = *_objects.emplace_back(new Object);
  object.name = std::move(name);
  object._parent = parent;
  object.Siblings().push_back(&object);
  return object;
}

void World::Wake(Object& object) {
  object._dormant = false;
  object.RefreshActivity();
}

void World::WakeAsRoots(Object& holder) {
  std::vector<Component*> affected;
  // The holder's list is emptied here, so that retiring the holder below does not take the
  // children along.
  for (Object* child : std::exchange(holder._children, {})) {
    child->_parent = nullptr;
    _roots.push_back(child);
    child->UpdateActivity(affected);
  }
  Retire(holder);
  FreeRetired();
  // Only now, when every child is a root and its activity is settled, so that no component acts on
  // a half-woken scene.
  for (Component* component : affected) component->Reconcile();
}

void World::RunStarts() {
  // By index: what is enabled meanwhile starts in this frame too.
  for (std::size_t i = 0; i < _starting.size(); ++i) {
    Component& component = *_starting[i];
    // One that is not live is passed over without being marked as started, so it can still start
    // if it is listed again.
    if (component._live && !std::exchange(component._started, true)) component.Start();
  }
  _starting.clear();
}

void World::DestroyDoomed() {
  // Those that go may doom others.
  for (bool anyGone = true; anyGone;) {
    anyGone = false;
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) component->Retire();
      anyGone = true;
    }
    for (const Doom& doom : std::exchange(_doomedObjects, {})) {
      if (!doom.object) continue;
      // An object due at 12.0 goes back on the list when it is 10.0. It does not count as gone, or
      // the loop would not end while it waits.
      if (doom.time > Time::Now()) {
        _doomedObjects.push_back(doom);
      } else {
        Retire(*doom.object);
        anyGone = true;
      }
    }
    if (anyGone) FreeRetired();
  }
}

void World::DestroyScene() {
  for (Object* root : _roots) {
    // Sparing dormant roots is what lets LoadNow build the new scene before it destroys the old
    // one. Destroy must leave `_roots` alone during this walk; the removal follows in
    // DestroyDoomed.
    if (!root->_keptAcrossScenes && !root->_dormant) root->Destroy();
  }
  DestroyDoomed();
}

void World::DestroyEverything() {
  // The youngest go first, so that the scene still finds the services that were made before it.
  while (!_roots.empty()) {
    _roots.back()->Destroy();
    DestroyDoomed();
  }
}

template <class Call>
void World::NotifyActive(Call call) {
  // Components added by a call are not in the copy and miss this notice.
  for (Component* component : std::vector(_components)) {
    if (component->_created && component->GetObject().IsActiveInHierarchy()) call(*component);
  }
}

void World::NotifyPause(bool paused) {
  NotifyActive([&](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
  NotifyActive([](Component& component) { component.OnApplicationQuit(); });
}

void World::Enlist(Component& component) {
  _components.push_back(&component);
  // Each component begins in every step's list. RunStep later drops it from those it does not
  // take.
  for (auto& step : _steps) step.push_back(&component);
}

// Each type remembers how far it has looked. With 100 components scanned and 110 present, only the
// last 10 are tested.
const std::vector<Component*>& World::AllMatching(std::type_index type, bool (*matches)(const Component&)) {
  TypeIndex& index = _byType[type];
  for (; index.scanned < _components.size(); ++index.scanned) {
    if (matches(*_components[index.scanned])) index.matches.push_back(_components[index.scanned]);
  }
  return index.matches;
}

void World::RunStep(Component::Step step, void (Component::*call)()) {
  std::vector<Component*>& components = _steps[step];
  bool anyLeft = false;
  // The count is taken beforehand, so components added during the step wait for the next run. An
  // index stays good when the list grows and moves.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (!component._live || !component._started) continue;
    (component.*call)();
    anyLeft |= !component._takesStep[step];
  }
  if (anyLeft) std::erase_if(components, [&](const Component* component) { return !component->_takesStep[step]; });
}

// Components are retired while the object still has its parent and children; the children follow,
// and the object itself is unlinked last.
void World::Retire(Object& object) {
  // By index: the last words of a component may add to either list.
  for (std::size_t i = 0; i < object._components.size(); ++i) object._components[i]->Retire();
  while (!object._children.empty()) Retire(*object._children.front());
  // For a child this shortens the parent's `_children`, which is what ends the loop above in the
  // parent's call.
  std::erase(object.Siblings(), &object);
  object._activeInHierarchy = false;
  object._retired = true;
  object.ExpireRefs();
}

void World::FreeRetired() {
  const auto retired = [](const auto& item) { return item->_retired; };
  const auto kept = [](const Component* component) { return !component->_retired; };
  for (auto& [type, index] : _byType) {
    // Must be counted before `_components` shrinks. If 2 of 10 scanned components are retired, it
    // becomes 8, so that the next scan begins at the first one not yet seen.
    index.scanned = std::count_if(_components.begin(), _components.begin() + index.scanned, kept);
    std::erase_if(index.matches, retired);
  }
  std::erase_if(_components, retired);
  std::erase_if(_starting, retired);
  for (auto& step : _steps) std::erase_if(step, retired);
  // The lists above hold plain pointers and read `_retired` through them, so they are cleared
  // before anything is freed.
  for (const auto& object : _objects) std::erase_if(object->_components, retired);
  std::erase_if(_objects, retired);
}

}  // namespace pitwall
