#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/boot/upper_services.h"

namespace pitwall::Zephron {

class GazeCrosshair;

/// Marks the camera that shows a scene in a headset, applies the scene's wish for VR at start, and keeps the gaze
/// reticle shown exactly while VR is on.
class UniversalVRViewer : public Component, public VRViewer {
 public:
  enum class StartMode { Off, On, KeepCurrent };

  static void Describe(TypeInfo& type);

  /// The live viewer, or null.
  static inline UniversalVRViewer* _instance = nullptr;

  StartMode startMode = StartMode::KeepCurrent;
  bool enableReticleVR = true;
  Ref<GazeCrosshair> defaultReticle;

  bool EscapePressed() const;
  bool vrMode() const { return IsVREnabled(); }
  void EnableVR(bool turnOn);
  bool IsVREnabled() const;

  Object& ViewerObject() override { return GetObject(); }
  void ShowInWorld(Canvas& canvas) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;
  Routine StartUp();
  /// Where the interface stands from the middle of the view, as the head has turned, in pixels.
  Vec2 InterfaceShift() const;

  bool _vrEnabled = false;
  bool _started = false;
};

}  // namespace pitwall::Zephron
