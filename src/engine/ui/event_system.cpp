/*
 * Decides which control is hovered, pressed and focused, and turns pointer and key input into
 * calls on it. `Process` first drops a press or focus that no longer holds, then hands over to one
 * input module. Hits and reachability come from freshly laid out canvases, searched from the top.
 * Pointer and key share `_pressed`; `_pressedByKey` tells them apart, and `Release` ends either
 * press.
 */
#include "engine/ui/event_system.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

namespace pitwall {
namespace {

/// Units that a press may wander before it becomes a drag.
constexpr float kDragThreshold = 10;
constexpr std::size_t kDisplacedKept = 8;

std::vector<Canvas*> RefreshedCanvases() {
  std::vector<Canvas*> canvases = Canvas::OnScreen();
  for (Canvas* canvas : canvases) canvas->Refresh();
  return canvases;
}

Hit TopmostAt(const std::vector<Canvas*>& canvases, Vec2 point) {
  Hit hit{nullptr, point};
  for (auto canvas = canvases.rbegin(); !hit.widget && canvas != canvases.rend(); ++canvas) {
    hit.widget = (*canvas)->WidgetAt(point);
  }
  return hit;
}

template <class T>
T* Around(const Component& component) {
  const Object* parent = component.GetObject().Parent();
  return parent ? parent->GetInParents<T>() : nullptr;
}

bool IsReachableAmong(const Control& control, const std::vector<Canvas*>& canvases) {
  if (!control.IsFocusable()) return false;
  // One that is scrolled away can be reached if its view can.
  const Widget* shown = &control;
  while (shown && shown->Placed().Visible().IsEmpty()) shown = Around<ScrollView>(*shown);
  if (!shown) return false;
  // The centre of the visible part must hit the widget or something inside it, so a dialog over
  // that point puts it out of reach.
  const Widget* top = TopmostAt(canvases, shown->Placed().Visible().Centre()).widget;
  return top && top->GetObject().IsWithin(shown->GetObject());
}

/// How far `to` lies from `from` in that direction, straying counted several times over; nothing if it lies elsewhere.
std::optional<float> Effort(const Rect& from, const Rect& to, IVec2 direction) {
  constexpr float kStrayWeight = 3;
  constexpr float kOffCentreWeight = 0.05f;
  const int along = direction.x != 0 ? 0 : 1;
  const int across = 1 - along;
  const Vec2 between = to.Centre() - from.Centre();
  // Going right from one 100 by 40 control to another whose centre lies 130 across and 10 down,
  // the gap is 30 along and negative across: the effort is 30 + 0.05 * 10 = 30.5. At 100 down it
  // is 30 + 3 * 60 + 5 = 215.
  const Vec2 gap = glm::abs(between) - (from.Size() + to.Size()) * 0.5f;
  const float overlapAllowed = std::min(from.Size()[along], to.Size()[along]) / 2;
  // The two may overlap by half of the smaller one. A direction of zero finds nothing.
  if (between[along] * static_cast<float>(direction[along]) <= 0 || gap[along] < -overlapAllowed) return std::nullopt;
  return std::max(gap[along], 0.0f) + kStrayWeight * std::max(gap[across], 0.0f) +
         kOffCentreWeight * std::abs(between[across]);
}

}  // namespace

void EventSystem::Process() {
  InputModule* active = &_standardModule;
  // A copy, because a module might add or remove components when asked. The last live one that
  // wants to be active wins.
  for (Component* component : std::vector(Slot<World>().All<InputModule>())) {
    auto* module = dynamic_cast<InputModule*>(component);
    if (component->IsLive() && module->ShouldActivateModule()) active = module;
  }
  if (_pressed && !_pressed->IsOperable()) Release();
  if (_focus || ShowsFocus()) KeepFocusReachable();
  active->Process(*this);
}

void EventSystem::SetFocus(Control* control) {
  _focus = control;
  _focusPlaced = false;
  if (!control || !ShowsFocus()) return;
  // Goes from the innermost view outward. A focus that is not shown scrolls nothing.
  for (ScrollView* view = Around<ScrollView>(*control); view; view = Around<ScrollView>(*view)) view->Reveal(*control);
  // Kept for finding a neighbour once this control is gone.
  _focusPoint = control->Bounds().Centre();
}

bool EventSystem::ShowsFocus() const { return _navigating || Slot<Device>().deviceClass == DeviceClass::TV; }

bool EventSystem::WantsText() const { return dynamic_cast<TextInput*>(Focus()) != nullptr; }

Hit EventSystem::HitAt(Vec2 pixel) {
  // What lies on the window lies over the eyes' pictures.
  std::vector<Canvas*> onWindow = Canvas::OnWindow();
  for (Canvas* canvas : onWindow) canvas->Refresh();
  if (!onWindow.empty()) {
    // Canvases on the window share one scale, so the first one's serves for the rest.
    if (const Hit hit = TopmostAt(onWindow, pixel / onWindow.front()->PixelsPerUnit()); hit.widget) return hit;
  }
  return HitInViewAt(pixel);
}

Hit EventSystem::HitInViewAt(Vec2 pixel) {
  return TopmostAt(RefreshedCanvases(), Canvas::ScreenPixel(pixel) / Canvas::ScreenPixelsPerUnit());
}

bool EventSystem::IsReachable(const Control& control) { return IsReachableAmong(control, RefreshedCanvases()); }

std::vector<Control*> EventSystem::Reachable() {
  const std::vector<Canvas*> canvases = RefreshedCanvases();
  std::vector<Control*> controls;
  for (const Canvas* canvas : canvases) {
    for (Widget* widget : canvas->Widgets()) {
      auto* control = dynamic_cast<Control*>(widget);
      if (control && IsReachableAmong(*control, canvases)) controls.push_back(control);
    }
  }
  return controls;
}

// The pointer

void EventSystem::Point(const Hit& hit, const Switch& button) {
  _hovered = hit.GetControl();
  if (button.pressed) {
    Release();
    _navigating = false;
    _pressed = _hovered && _hovered->IsOperable() ? _hovered : nullptr;
    // A press on nothing takes the focus away.
    _focus = _pressed && _pressed->IsFocusable() ? _pressed : nullptr;
    _focusPlaced = false;
    _pressPoint = _lastPoint = hit.point;
    if (_pressed) _pressed->OnPress(hit.point);
  }
  // While a key holds the press, the pointer neither drags nor ends it.
  if (_pressedByKey) return;
  if (button.held && _pressed) Drag(hit.point);
  if (!button.released) return;

  // Read before `Release` clears both. After a drag, or away from the pressed control, letting go
  // is no click.
  Control* clicked = !_dragging && _pressed == _hovered ? _pressed.Get() : nullptr;
  Release();
  if (clicked && clicked->IsOperable()) Submit(*clicked);
}

void EventSystem::Drag(Vec2 point) {
  if (!_dragging && glm::distance(point, _pressPoint) > kDragThreshold) {
    Control* taker = _pressed;
    while (taker && !taker->TakesDrags()) taker = Around<Control>(*taker);
    // The drag passes to a control around the pressed one, which is released and gets no click.
    // `Release` resets `_dragging`, so that is set afterwards.
    if (taker && taker != _pressed) Release();
    if (taker) _pressed = taker;
    _dragging = taker != nullptr;
  }
  if (_dragging) _pressed->OnDrag(point, point - _lastPoint);
  _lastPoint = point;
}

void EventSystem::Release() {
  _dragging = _pressedByKey = false;
  // Cleared before the call, so that a handler that leads back here does not release twice.
  if (Control* pressed = std::exchange(_pressed, nullptr)) pressed->OnRelease();
}

void EventSystem::TurnWheel(const Hit& hit, float notches) {
  for (Control* control = hit.GetControl(); control && !control->OnWheel(notches);) control = Around<Control>(*control);
}

// The focus

bool EventSystem::ShowFocus() {
  // Tells whether the focus was already in use: the first key after a pointer only brings it into
  // view.
  const bool showed = ShowsFocus() || WantsText();
  _navigating = true;
  KeepFocusReachable();
  return showed;
}

void EventSystem::Move(IVec2 direction) {
  if (!ShowFocus() || !_focus || _focus->OnMove(direction)) return;

  // A list is walked to its end before the focus leaves it.
  constexpr float kLeavingList = 1e4f;
  const ScrollView* list = direction.y != 0 ? Around<ScrollView>(*_focus) : nullptr;
  Control* best = nullptr;
  float least = Box::kUnlimited;
  for (Control* candidate : Reachable()) {
    const bool sameList = Around<ScrollView>(*candidate) == Around<ScrollView>(*_focus);
    // What is scrolled away in the same list may still be chosen, as `SetFocus` reveals it.
    if (!sameList && candidate->Placed().Visible().IsEmpty()) continue;
    const std::optional<float> effort = Effort(_focus->Placed().bounds, candidate->Placed().bounds, direction);
    const float total = effort.value_or(Box::kUnlimited) + (list && !sameList ? kLeavingList : 0);
    if (total < least) std::tie(best, least) = std::pair(candidate, total);
  }
  if (best) {
    SetFocus(best);
  } else if (ScrollView* view = Around<ScrollView>(*_focus)) {
    // With nowhere to go, the view around the focus gets the direction itself.
    view->OnMove(direction);
  }
}

void EventSystem::FocusNext() {
  if (!ShowFocus() || !_focus) return;
  const std::vector<Control*> controls = Reachable();
  const std::size_t current = std::ranges::find(controls, Focus()) - controls.begin();
  // Wraps around: of three controls, index 2 leads to (2 + 1) % 3 = 0.
  SetFocus(controls[(current + 1) % controls.size()]);
}

void EventSystem::Submit(const Switch& key) {
  if (_pressedByKey && !key.held) Release();
  // What is typed into a text field, space and return included, is the field's business.
  if (!key.pressed || WantsText() || !ShowFocus() || !_focus) return;
  Release();
  _pressed = _focus;
  _pressedByKey = true;
  // The point is the control's centre, not a place that the player chose, so one that takes drags
  // is not told of it.
  if (!_focus->TakesDrags()) _focus->OnPress(_focusPoint);
  // The press handler may have taken the focus away. A key submits when it goes down, a pointer
  // when it lets go.
  if (_focus) Submit(*_focus);
}

void EventSystem::Submit(Control& control) {
  submitted.Emit(control);
  control.OnSubmit();
}

void EventSystem::KeepFocusReachable() {
  const std::vector<Canvas*> canvases = RefreshedCanvases();
  if (_focus && IsReachableAmong(*_focus, canvases)) {
    // A text field keeps it: the player may be typing there.
    if (_focusPlaced && !WantsText()) FollowPreferred(canvases);
    return;
  }
  // While a pointer leads, nothing gets the focus that had none; but a focus never stays on what is not shown.
  if (!_focus && !ShowsFocus()) return;

  const std::vector<Control*> controls = Reachable();
  const auto reachable = [&](Control* control) { return std::ranges::find(controls, control) != controls.end(); };
  const bool covered = _focus && _focus->IsFocusable();
  // Remembered even when nothing is reachable, so that the focus can come back once a dialog
  // closes. Beyond 8 the oldest goes.
  if (_focus) _displaced.push_back(_focus);
  if (_displaced.size() > kDisplacedKept) _displaced.erase(_displaced.begin());
  if (controls.empty()) return SetFocus(nullptr);

  // The latest one that is reachable again wins. Of A, B and C with C still covered, B gets the
  // focus and A alone is kept.
  if (const auto earlier = std::find_if(_displaced.rbegin(), _displaced.rend(), reachable);
      earlier != _displaced.rend()) {
    Control* control = *earlier;
    _displaced.erase(earlier.base() - 1, _displaced.end());
    return SetFocus(control);
  }
  const auto preferred = std::ranges::find_if(controls, &Control::autofocus);
  if (preferred != controls.end()) return PlaceFocus(*preferred);
  // In a new dialog the focus starts at the beginning; where a control just went away, it stays close by.
  if (covered || !_focus) return PlaceFocus(controls.front());
  PlaceFocus(std::ranges::min(controls, {}, [&](const Control* control) {
    return glm::distance(control->Placed().bounds.Centre(), _focusPoint);
  }));
}

void EventSystem::PlaceFocus(Control* control) {
  SetFocus(control);
  // Has to follow `SetFocus`, which clears it. It marks a focus that a preferred control may still
  // take over.
  _focusPlaced = true;
}

void EventSystem::FollowPreferred(const std::vector<Canvas*>& canvases) {
  for (const Canvas* canvas : canvases) {
    for (Widget* widget : canvas->Widgets()) {
      auto* control = dynamic_cast<Control*>(widget);
      if (!control || !control->autofocus || !IsReachableAmong(*control, canvases)) continue;
      // The search ends at the first reachable one even if it has the focus already, so that two
      // preferred controls do not take turns.
      if (control != _focus.Get()) PlaceFocus(control);
      return;
    }
  }
}

}  // namespace pitwall
