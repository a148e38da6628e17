#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace pitwall {
class Image;
class Control;
}  // namespace pitwall

namespace pitwall::Zephron {

class IGvrGazeResponder;

/// Shows the dwell on a control that is looked at: a ring or bar that fills, and an object shown meanwhile.
class GazeInteraction : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Image> imgGazeFill;
  Ref<Object> activeOnGaze;
  Event OnGazeEnterEvent;
  Event OnGazeExitEvent;
  Event OnGazeUpdateEvent;
  Event OnGazeSelectEvent;

  virtual bool IsInteractable() const;
  virtual void OnGazeEnter(Object& target);
  virtual void OnGazeUpdate(Object& target, float percentage);
  virtual void OnGazeExit(Object& target);
  virtual void OnGazeSelect(Object& target);

 private:
  void Start() override;
  void Fill(float amount, bool shown);

  Ref<Control> _button;
  /// A shared ring, with no button of its own, answers for the control that is looked at.
  Ref<Control> _gazed;
};

/// Lets the mouse look at 3D objects, as gaze does.
class TouchMouseAsGaze : public Component {
 public:
  static void Describe(TypeInfo& type);

  float rayCastObjectDistance = 10;
  bool gazeSelectOnly = true;

 private:
  void Update() override;
  IGvrGazeResponder* Cast() const;
  void SetCurrent(IGvrGazeResponder* responder);

  IGvrGazeResponder* _currentGazeObject = nullptr;
  Ref<Component> _currentGazeOwner;
};

}  // namespace pitwall::Zephron
