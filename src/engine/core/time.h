#pragma once

#include <cstdint>

#include "engine/core/slots.h"

namespace pitwall {

/// The time of the current logic frame, in seconds. Game time is real time multiplied by the scale.
class Time {
 public:
  /// The game never sees a longer step of game time.
  static constexpr float kMaxStep = 1.0f / 30;

  static float Delta() { return Slot<Time>()._delta; }
  static float RealDelta() { return Slot<Time>()._realDelta; }
  /// Since the application started.
  static double Now() { return Slot<Time>()._now; }
  static double RealNow() { return Slot<Time>()._realNow; }
  static std::int64_t Frame() { return Slot<Time>()._frame; }

  static float Scale() { return Slot<Time>()._scale; }
  /// Counts from the next frame on; 0 pauses.
  static void SetScale(float scale) { Slot<Time>()._scale = scale > 0 ? scale : 0; }

  /// Frames a second that the application should not exceed; 0 leaves the pace to the display.
  static int TargetFrameRate() { return Slot<Time>()._targetFrameRate; }
  static void SetTargetFrameRate(int framesPerSecond) {
    Slot<Time>()._targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 0;
  }

  void BeginFrame(float realDelta, float delta) {
    _realDelta = realDelta;
    _delta = delta;
    _realNow += realDelta;
    _now += delta;
    ++_frame;
  }

 private:
  float _scale = 1;
  int _targetFrameRate = 0;
  float _delta = 0;
  float _realDelta = 0;
  double _now = 0;
  double _realNow = 0;
  std::int64_t _frame = 0;
};

}  // namespace pitwall
