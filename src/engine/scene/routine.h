#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pitwall {

class RoutineTask;

/// Work that is spread over frames. It does nothing until it is handed to `Component::StartRoutine`, or awaited by
/// another routine. Take parameters by value, and never make a capturing lambda a routine: its captures would dangle.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame finished) noexcept { return finished.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    RoutineTask* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  ~Routine() { Discard(); }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    _frame.promise().task = caller.promise().task;
    _frame.promise().caller = caller;
    return _frame;
  }
  void await_resume() const {}

 private:
  friend class RoutineTask;

  explicit Routine(Frame frame) : _frame(frame) {}
  void Discard() {
    if (_frame) std::exchange(_frame, {}).destroy();
  }

  Frame _frame;
};

/// What a routine awaits. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition };

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

  Kind kind = Kind::NextFrame;
  double deadline = 0;
  std::function<bool()> condition;
};

Wait NextFrame();
/// After drawing. Asked for during that phase, it is the end of the next frame.
Wait EndOfFrame();
/// Game time; at least one frame.
Wait Seconds(float seconds);
/// Ignores the time scale; at least one frame.
Wait RealSeconds(float seconds);
/// Asks once a frame. Does not wait when the condition already holds.
Wait Until(std::function<bool()> condition);

/// A started routine, with the routines that it is awaiting.
class RoutineTask {
 public:
  explicit RoutineTask(Routine routine);

  bool IsRunning() const { return !_stopped; }
  bool IsDue(bool endOfFrame) const;
  void Resume();
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  friend struct Wait;

  Routine _routine;
  std::coroutine_handle<> _innermost;
  Wait _wait;
  std::int64_t _waitFrame = 0;
  bool _executing = false;
  bool _stopped = false;
};

/// Watches or stops a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<RoutineTask>& task) : _task(task) {}

  bool IsRunning() const;
  void Stop() const;
  Wait Finished() const;

 private:
  std::weak_ptr<RoutineTask> _task;
};

/// Resumes the waiting routines in the order in which they were started.
class RoutineScheduler {
 public:
  /// Registers the routine without running it.
  std::shared_ptr<RoutineTask> Add(Routine routine);
  void ResumeDue(bool endOfFrame);

 private:
  std::vector<std::shared_ptr<RoutineTask>> _tasks;
};

}  // namespace pitwall
