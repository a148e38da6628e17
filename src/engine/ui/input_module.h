#pragma once

#include "engine/input/input.h"

namespace pitwall {

class EventSystem;

/// Turns the player's input into calls of the event system. A live component that is one takes the standard one's
/// place.
class InputModule {
 public:
  virtual ~InputModule() = default;

  virtual bool ShouldActivateModule() { return true; }
  virtual void Process(EventSystem& events) = 0;
};

/// Mouse and touch point; arrow keys, pad and stick move the focus, again and again while they are held.
class StandardInputModule : public InputModule {
 public:
  /// A held direction moves the focus once; it moves again only when let go and pushed anew.
  bool moveOneElementPerAxisPress = false;

  void Process(EventSystem& events) override;

 protected:
  struct Navigation {
    /// Right and up are positive.
    Vec2 axes{0};
    Switch submit;
  };

  virtual Navigation ReadNavigation();

 private:
  void Steer(EventSystem& events, Vec2 axes);

  IVec2 _direction{0};
  double _nextRepeat = 0;
};

}  // namespace pitwall
