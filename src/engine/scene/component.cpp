/*
 * Drives a component through its life. `Reconcile` compares the flags with the object's state and
 * makes the callbacks that are due, while `Retire` ends everything once and for all. Starting and
 * destroying are queued with the `World`.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace pitwall {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  // Before creation only the flag is recorded; the first activation reads it.
  if (_created) Reconcile();
}

void Component::Destroy() { Slot<World>()._doomedComponents.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_retired || !_object->IsActiveInHierarchy()) {
    LogError("A routine cannot start on the inactive object \"{}\"", _object->name);
    return {};
  }
  std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  const std::shared_ptr<RoutineTask> task = Slot<World>()._routines.Add(std::move(routine));
  // Listed before it first runs, so that a `StopRoutines` call made within the routine reaches it
  // too.
  _routines.emplace_back(task);
  task->Resume();
  return RoutineHandle(task);
}

void Component::StopRoutines() {
  for (const RoutineHandle& handle : std::exchange(_routines, {})) handle.Stop();
}

void Component::Reconcile() {
  if (_retired) return;
  if (!_object->IsActiveInHierarchy()) {
    StopRoutines();
  } else if (!std::exchange(_created, true)) {
    OnCreate();
  }

  // Worked out after `OnCreate`, which may itself have changed the flag or the object's activity.
  const bool live = _enabled && _object->IsActiveInHierarchy();
  // `_live` changes before the callbacks, so a nested call from one of them does not repeat it.
  if (live == std::exchange(_live, live)) return;
  if (!live) return OnDisable();
  if (!_started) Slot<World>()._starting.push_back(this);
  OnEnable();
}

// Expires the references last, so that they still lead here during `OnDisable` and `OnDestroy`.
void Component::Retire() {
  if (std::exchange(_retired, true)) return;
  StopRoutines();
  if (std::exchange(_live, false)) OnDisable();
  if (_created) OnDestroy();
  ExpireRefs();
}

}  // namespace pitwall
