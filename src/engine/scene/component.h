#pragma once

#include <functional>
#include <vector>

#include "engine/core/result.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace pitwall {

class Object;
class TypeInfo;

/// A behaviour attached to an object. A constructor only sets defaults; life begins with `OnCreate`.
class Component : public Referable {
 public:
  /// Lists the fields that scenes set and copies take over, and the actions that messages and events can call.
  static void Describe(TypeInfo&) {}

  Object& GetObject() const { return *_object; }
  const TypeInfo& Type() const { return *_type; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool IsLive() const { return _live; }
  /// Removes this component at the end of the frame.
  void Destroy();

  /// Runs the routine up to its first wait. It ends with this component, or when the object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  /// Wraps a callback so that it is dropped once this component is destroyed.
  template <class Callback>
  auto Bind(Callback callback) {
    return [self = Ref<Component>(this), callback = std::move(callback)](auto&&... args) {
      if (self) callback(std::forward<decltype(args)>(args)...);
    };
  }
  template <class Self, class... Args>
  auto Bind(void (Self::*method)(Args...)) {
    return Bind(std::bind_front(method, static_cast<Self*>(this)));
  }

  /// Asked when a file's fields have all been set. An error refuses the file.
  virtual Result<> Validate() const { return {}; }

 protected:
  /// At the object's first activation, even when the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Before the first update.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class World;

  enum Step { kUpdate, kAnimate, kLateUpdate, kStepCount };

  // The steps of a frame, in order. One that is not overridden takes itself off the world's list at its first call.
  virtual void Update() { _takesStep[kUpdate] = false; }
  /// After the routines: for what moves by itself, such as animations and path followers.
  virtual void Animate() { _takesStep[kAnimate] = false; }
  virtual void LateUpdate() { _takesStep[kLateUpdate] = false; }

  /// Makes the calls that the object's state and the enabled flag now demand.
  void Reconcile();
  void Retire();

  Object* _object = nullptr;
  const TypeInfo* _type = nullptr;
  std::vector<RoutineHandle> _routines;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _retired = false;
  bool _takesStep[kStepCount] = {true, true, true};
};

}  // namespace pitwall
