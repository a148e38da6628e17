#pragma once

#include <vector>

#include "engine/scene/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/input_module.h"

namespace pitwall {

class Canvas;

/// What a pointer is over.
struct Hit {
  /// The topmost widget that blocks it, or null.
  Widget* widget = nullptr;
  /// In the units of the canvas.
  Vec2 point{0};

  /// The control that the widget is, or is part of.
  Control* GetControl() const { return widget ? widget->GetObject().GetInParents<Control>() : nullptr; }
};

/// Knows which control is pointed at, pressed and focused, and tells the controls. `Slot<EventSystem>()`.
class EventSystem {
 public:
  /// Just before a control hears that it was clicked or submitted.
  Signal<Control&> submitted;

  /// Once a frame, before the updates.
  void Process();

  Control* Hovered() const { return _hovered; }
  Control* Pressed() const { return _pressed; }
  Control* Focus() const { return _focus; }
  void SetFocus(Control* control);
  /// From the first key or pad press until the next click, and always on a television. For as long, the focus stays on
  /// something that can be reached. Otherwise the focus shows nowhere, but once it is on a control that goes away it
  /// moves as well, so that what is typed reaches a form that took its place.
  bool ShowsFocus() const;
  /// Whether typed text has somewhere to go.
  bool WantsText() const;

  /// For a point of the screen, in pixels.
  static Hit HitAt(Vec2 pixel);
  /// The same, among what is seen in a headset's eyes only, leaving out what lies on the window over them: where a
  /// gaze points.
  static Hit HitInViewAt(Vec2 pixel);
  /// The focusable controls that nothing covers, in painting order. Those scrolled out of view count.
  static std::vector<Control*> Reachable();
  /// Whether that control is one of them.
  static bool IsReachable(const Control& control);

  // For input modules

  /// Hovers, presses, drags and clicks.
  void Point(const Hit& hit, const Switch& button);
  void TurnWheel(const Hit& hit, float notches);
  /// With y downward.
  void Move(IVec2 direction);
  void FocusNext();
  /// Presses the focused control for as long as the key is held, and submits it when the key goes down.
  void Submit(const Switch& key);
  void Submit(Control& control);

 private:
  void Drag(Vec2 point);
  void Release();
  /// Starts showing the focus, and says whether it showed already.
  bool ShowFocus();
  void KeepFocusReachable();
  /// Where the focus had to go for want of the player's choice.
  void PlaceFocus(Control* control);
  /// A focus so placed moves to the control that the screen prefers, once one is there.
  void FollowPreferred(const std::vector<Canvas*>& canvases);

  StandardInputModule _standardModule;
  Ref<Control> _hovered;
  Ref<Control> _pressed;
  Vec2 _pressPoint{0};
  Vec2 _lastPoint{0};
  bool _dragging = false;
  bool _pressedByKey = false;

  Ref<Control> _focus;
  Vec2 _focusPoint{0};
  /// Where the focus was driven from, the latest last: it goes back when a dialog closes.
  std::vector<Ref<Control>> _displaced;
  bool _navigating = false;
  /// The focus is where the event system found room for it, not where the player or the game put it.
  bool _focusPlaced = false;
};

}  // namespace pitwall
