/*
 * Runs coroutines across frames. Awaiting a Wait stores it in the task together with the innermost
 * suspended frame; the scheduler later asks each task whether it is due and resumes that frame
 * directly. The scheduler has two passes, one for end-of-frame waits and one for all others.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"

namespace pitwall {
namespace {

// Sixty steps of 1/60 s in single precision must make a second.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void Wait::await_suspend(Routine::Frame frame) {
  RoutineTask& task = *frame.promise().task;
  task._innermost = frame;
  task._wait = std::move(*this);
  task._waitFrame = Time::Frame();
}

Wait NextFrame() { return {Wait::Kind::NextFrame}; }

Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// Seconds(1) asked at 0 is due from 0.99999, so sixty steps that add up to 0.999995 are enough.
Wait Seconds(float seconds) { return {Wait::Kind::GameTime, Time::Now() + seconds - kTimeTolerance}; }

Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, Time::RealNow() + seconds - kTimeTolerance}; }

Wait Until(std::function<bool()> condition) {
  return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

// The promise points back to this task, so the task must stay at its address.
RoutineTask::RoutineTask(Routine routine) : _routine(std::move(routine)), _innermost(_routine._frame) {
  _routine._frame.promise().task = this;
}

bool RoutineTask::IsDue(bool endOfFrame) const {
  if (_stopped || endOfFrame != (_wait.kind == Wait::Kind::EndOfFrame)) return false;
  if (endOfFrame) return true;
  // A wait lasts at least until the next frame, even with a deadline that has already passed.
  if (_waitFrame == Time::Frame()) return false;
  switch (_wait.kind) {
    case Wait::Kind::GameTime:
      return Time::Now() >= _wait.deadline;
    case Wait::Kind::RealTime:
      return Time::RealNow() >= _wait.deadline;
    case Wait::Kind::Condition:
      return _wait.condition();
    default:
      return true;
  }
}

void RoutineTask::Resume() {
  _executing = true;
  _innermost.resume();
  _executing = false;
  if (_stopped || _routine._frame.done()) Stop();
}

void RoutineTask::Stop() {
  _stopped = true;
  // A running coroutine must not be destroyed, so Resume calls Stop again once it has suspended.
  if (_executing) return;
  _wait = {};
  // Destroying the outer frame also destroys the routines it is awaiting, which live inside it.
  _routine.Discard();
}

bool RoutineHandle::IsRunning() const {
  const auto task = _task.lock();
  return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto task = _task.lock()) task->Stop();
}

Wait RoutineHandle::Finished() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

std::shared_ptr<RoutineTask> RoutineScheduler::Add(Routine routine) {
  return _tasks.emplace_back(std::make_shared<RoutineTask>(std::move(routine)));
}

void RoutineScheduler::ResumeDue(bool endOfFrame) {
  // Routines started meanwhile join the end of the list and have had their turn.
  for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
    if (RoutineTask& task = *_tasks[i]; task.IsDue(endOfFrame)) task.Resume();
  }
  std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace pitwall
