#pragma once

#include "engine/scene/event.h"
#include "engine/ui/text.h"

namespace pitwall {

/// A widget that the player operates, by pointer or with the focus. It may have a caption. Points are in the units of
/// the canvas.
class Control : public Text {
 public:
  static void Describe(TypeInfo& type);

  bool interactable = true;
  /// The focus prefers it when it has to find a new place.
  bool autofocus = false;
  /// Of the focus ring.
  Color highlight = kWhite;

  bool IsOperable() const { return interactable && IsLive(); }
  virtual bool IsFocusable() const { return IsOperable(); }
  bool HasFocus() const;
  bool Blocks() const override { return blocks.value_or(true); }
  /// It is there to be used, so it needs room whatever it shows.
  bool HasLooks() const override { return true; }

  // Called by the event system

  virtual void OnPress(Vec2 /*point*/) {}
  /// When the press ends, wherever the pointer then is.
  virtual void OnRelease() {}
  /// A click, or the submit key while it has the focus.
  virtual void OnSubmit() {}
  virtual bool TakesDrags() const { return false; }
  /// A click or the submit key does something to it.
  virtual bool TakesSubmit() const { return true; }
  virtual void OnDrag(Vec2 /*point*/, Vec2 /*movement*/) {}
  /// These say whether they used it. A direction has y downward; unused, it moves the focus.
  virtual bool OnWheel(float /*notches*/) { return false; }
  virtual bool OnMove(IVec2 /*direction*/) { return false; }

 protected:
  float StateOpacity() const override;
};

}  // namespace pitwall
