#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace pitwall::Zephron {

/// A 3D object that reacts to being looked at.
class IGvrGazeResponder {
 public:
  virtual ~IGvrGazeResponder() = default;
  virtual void OnGazeEnter() = 0;
  virtual void OnGazeExit() = 0;
  virtual void OnGazeTrigger() = 0;
};

/// The gaze reticle: a small mark in front of the VR camera, where gaze input points. It keeps one apparent size at
/// every distance.
class GazeCrosshair : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Shown only while it is over the interface.
  bool onlyWhenOverUI = false;
  bool depthAlign = true;
  bool depthAlign3D = true;
  float defaultDistance = 4;
  float defaultScale = 0.01f;
  /// The reach of the ray into the scenery; 0 for none.
  float rayCastObjectDistance = 10;
  /// The visible mark.
  Ref<Object> crosshair;

  void ShowCrosshair(bool visible);
  void SetCrosshairDistance(float distance);
  bool IsVisible() const;
  bool IsEnabled() const { return _enabled; }
  void EnableCrosshair(bool turnOn);
  Vec3 GetCrosshairPosition() const;

  /// With the distance of the interface that the gaze hits, if it hits any.
  virtual void OnUpdateOverUI(bool valid, float distance);
  virtual void OnGazeEnter(Object& /*target*/) {}
  virtual void OnGazeExit(Object& /*target*/) {}
  virtual void OnGazeSelect(Object& /*target*/) {}
  virtual void OnGazeUpdate(Object& /*target*/, float /*percentage*/) {}

 private:
  void Start() override;
  void Update() override;
  void SetGazeObject(IGvrGazeResponder* responder);

  bool _enabled = true;
  float _hitDistanceScenery = 0;
  IGvrGazeResponder* _currentGazeObject = nullptr;
  Ref<Component> _currentGazeOwner;
};

}  // namespace pitwall::Zephron
