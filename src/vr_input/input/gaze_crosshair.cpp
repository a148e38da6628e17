/*
 * Places the gaze reticle at the depth of what it covers and tells a 3D object when the gaze
 * enters or leaves it. Update casts a ray through the mark into the scenery and keeps the hit
 * distance, which OnUpdateOverUI falls back on when the interface sets no depth. While _enabled is
 * false, the first only ends a gaze in progress and the second only hides the mark.
 */
#include "vr_input/input/gaze_crosshair.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "vr_input/vr/vr_system.h"

namespace pitwall::Zephron {

void GazeCrosshair::Describe(TypeInfo& type) {
  type.Field("onlyWhenOverUI", &GazeCrosshair::onlyWhenOverUI);
  type.Field("depthAlign", &GazeCrosshair::depthAlign);
  type.Field("depthAlign3D", &GazeCrosshair::depthAlign3D);
  type.Field("defaultDistance", &GazeCrosshair::defaultDistance);
  type.Field("defaultScale", &GazeCrosshair::defaultScale);
  type.Field("rayCastObjectDistance", &GazeCrosshair::rayCastObjectDistance);
  type.Field("crosshair", &GazeCrosshair::crosshair);
  type.Action("EnableCrosshair", &GazeCrosshair::EnableCrosshair);
}

void GazeCrosshair::Start() {
  if (onlyWhenOverUI) ShowCrosshair(false);
  SetCrosshairDistance(defaultDistance);
}

void GazeCrosshair::ShowCrosshair(bool visible) {
  if (crosshair) crosshair->SetActive(visible && _enabled);
}

void GazeCrosshair::SetCrosshairDistance(float distance) {
  if (!crosshair) return;
  // The scale grows with the distance, so the mark fills the same angle: with defaultScale 0.01 it
  // is 0.04 at 4 and 0.02 at 2.
  crosshair->SetLocalScale(Vec3(defaultScale * distance));
  crosshair->SetRotation(GetObject().Rotation());
  crosshair->SetPosition(GetObject().Position() + GetObject().Forward() * distance);
}

bool GazeCrosshair::IsVisible() const { return crosshair && crosshair->IsActive() && _enabled; }

void GazeCrosshair::EnableCrosshair(bool turnOn) {
  // Set first, because ShowCrosshair combines its argument with _enabled and would otherwise keep
  // the mark hidden.
  _enabled = turnOn;
  ShowCrosshair(turnOn);
}

Vec3 GazeCrosshair::GetCrosshairPosition() const {
  return crosshair ? crosshair->Position() : GetObject().Position() + GetObject().Forward() * defaultDistance;
}

void GazeCrosshair::OnUpdateOverUI(bool valid, float distance) {
  if (!_enabled) return ShowCrosshair(false);
  if (onlyWhenOverUI) ShowCrosshair(valid);
  if (depthAlign && valid) return SetCrosshairDistance(distance);
  // Scenery counts only when nearer than defaultDistance. With a default of 4, a hit at 2.5 draws
  // the mark in to 2.5, while one at 6, or none (0), leaves it at 4.
  if (depthAlign3D && _hitDistanceScenery > 0 && _hitDistanceScenery < defaultDistance) {
    return SetCrosshairDistance(_hitDistanceScenery);
  }
  SetCrosshairDistance(defaultDistance);
}

void GazeCrosshair::Update() {
  Camera* camera = VRSystem::GetVRCamera();
  Physics* physics = Slots::Find<Physics>();
  if (!_enabled || rayCastObjectDistance <= 0 || !camera || !physics) {
    SetGazeObject(nullptr);
    return;
  }
  const std::optional<Vec2> point = camera->WorldToScreenPoint(GetCrosshairPosition());
  const std::optional<RaycastHit> hit =
      point ? physics->Raycast(camera->ScreenPointToRay(*point), rayCastObjectDistance) : std::nullopt;
  _hitDistanceScenery = hit ? hit->distance : 0;
  IGvrGazeResponder* responder = nullptr;
  if (hit && hit->collider) {
    for (const auto& component : hit->collider->GetObject().Components()) {
      responder = dynamic_cast<IGvrGazeResponder*>(component.get());
      if (responder) break;
    }
  }
  SetGazeObject(responder);
}

void GazeCrosshair::SetGazeObject(IGvrGazeResponder* responder) {
  // The raw pointer is good only while its owner exists, so it is dropped before anything is
  // called through it; a destroyed responder gets no exit.
  if (!_currentGazeOwner) _currentGazeObject = nullptr;
  if (responder == _currentGazeObject) return;
  if (_currentGazeObject) _currentGazeObject->OnGazeExit();
  _currentGazeObject = responder;
  _currentGazeOwner = dynamic_cast<Component*>(responder);
  if (responder) responder->OnGazeEnter();
}

}  // namespace pitwall::Zephron
