/*
 * Decides which picture of the race the player sees, and how much of the screen it gets. View
 * changes go through UICameraBar::ClickCam, which the fly-by and the pit views call as well as the
 * buttons; the pit views remember the bar's index to return to it. The follow camera, the onboard
 * view and the pit views poll the player's team for its selected car, so a new selection reaches
 * them without an event. SetCameraViewport::Fit cuts the pictures to the room beside the side
 * strip, for its own camera and for the onboard ones.
 */
#include "race/view/cameras.h"

#include <algorithm>

#include "engine/assets/localisation.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/xr.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/race_manager.h"
#include "race/sim/racing_team.h"
#include "race/sim/track/track_info.h"
#include "race/sim/track/weather_system.h"
#include "uikit/ui_util.h"

namespace pitwall {

// ---- Camera bar

void UICameraBar::Describe(TypeInfo& type) {
  type.Field("camButtons", &UICameraBar::camButtons);
  type.Field("cams", &UICameraBar::cams);
  type.Field("mapCamera", &UICameraBar::mapCamera);
  type.Field("chopperCamera", &UICameraBar::chopperCamera);
  type.Field("satelliteCamera", &UICameraBar::satelliteCamera);
  type.Action("ClickCam", &UICameraBar::ClickCam);
}

Result<> UICameraBar::Validate() const {
  // ClickCam uses a button's index to look up its view.
  if (camButtons.size() != cams.size()) return Fail("camButtons and cams must be as many");
  // kMapView and kTimingView are passed to ClickCam as fixed indices, so both must exist.
  if (cams.size() <= kTimingView) return Fail("the bar needs at least four views");
  return {};
}

void UICameraBar::OnCreate() {
  constexpr float kAlpha = 0.6f;
  selectBG = UIUtil::grey.WithAlpha(kAlpha);
  unselectBG = UIUtil::white.WithAlpha(kAlpha);
  _manager = GetObject().GetInParents<RaceManager>();
  if (auto* track = Find<TrackInfo>()) {
    if (mapCamera) track->mapCam = mapCamera;
    if (chopperCamera) track->tvChopper = chopperCamera;
    if (satelliteCamera) track->satCamera = satelliteCamera;
  }
  ClickCam(0);
}

// An index that matches no button, such as the fly-by's -1, turns every view off and leaves no
// button marked.
void UICameraBar::ClickCam(int cm) {
  for (int i = 0; i < static_cast<int>(camButtons.size()); ++i) {
    if (camButtons[i]) SelectCam(*camButtons[i], cams[i], i == cm, selectBG, unselectBG);
  }
  selected = cm;
}

void UICameraBar::SelectCam(Button& button, Object* camRoot, bool enableCam, Color selectedBG, Color unselectedBG) {
  button.fill = enableCam ? selectedBG : unselectedBG;
  button.fillTo.reset();
  button.color = enableCam ? UIUtil::white : UIUtil::grey;
  if (camRoot) camRoot->SetActive(enableCam);
}

void UICameraBar::Update() {
  if (!_manager || camButtons.empty()) return;
  if (Button* last = camButtons.back()) last->interactable = _manager->InQualiMode() || _manager->started;
  // Checked each frame, so a 3D view that other code selects at this speed also gives way to the
  // map. Having no view selected (-1) counts as one of them.
  const bool fastest = Time::Scale() >= RaceManager::VERYFAST_SPEED;
  if (fastest) {
    for (int i = 0; i < 2; ++i) {
      if (camButtons[i]) camButtons[i]->interactable = false;
    }
    if (selected >= -1 && selected <= 1) ClickCam(kMapView);
  } else if (camButtons[0] && !camButtons[0]->interactable) {
    // The first button's own state records that the lock was on, so this runs once after the game
    // slows down. The view stays on the map until another is chosen.
    for (int i = 0; i < 2; ++i) {
      if (camButtons[i]) camButtons[i]->interactable = true;
    }
  }
}

// ---- Follow camera

void ChopperCamera::Describe(TypeInfo& type) {
  type.Field("minX", &ChopperCamera::minX);
  type.Field("minZ", &ChopperCamera::minZ);
  type.Field("maxX", &ChopperCamera::maxX);
  type.Field("maxZ", &ChopperCamera::maxZ);
  type.Field("distance", &ChopperCamera::distance);
  type.Field("height", &ChopperCamera::height);
  type.Field("rotationDamping", &ChopperCamera::rotationDamping);
  type.Field("heightDamping", &ChopperCamera::heightDamping);
  type.Action("NextCar", &ChopperCamera::NextCar);
  type.Action("PrevCar", &ChopperCamera::PrevCar);
}

void ChopperCamera::OnCreate() {
  _manager = GetObject().GetInParents<RaceManager>();
  if (_manager) _team = _manager->playerTeam;
}

void ChopperCamera::LateUpdate() {
  // Taken anew from the team each frame, so the selection there decides which car is followed.
  target = _team ? _team->GetSelectedCar() : nullptr;
  if (!target) return;
  Object& self = GetObject();
  const Object& car = *target->car;
  // A car that moved farther in a frame than it could drive was placed: on the grid, or by a reload.
  constexpr float kFarthestDrive = 20;
  const bool jumped = _followed && glm::distance(*_followed, car.Position()) > kFarthestDrive;
  // OnEnable clears `_placed`, which makes the first frame after it a snap: easing from an old
  // position would sweep the camera across the track.
  const bool snap = !_placed || jumped;
  _placed = true;
  _followed = car.Position();
  const float carYaw = ToEuler(car.Rotation()).y;
  // The camera keeps no angle of its own: this is the yaw that LookAt left in the last frame.
  const float yaw = ToEuler(self.Rotation()).y;
  const float dt = Time::Delta();
  // A damping of 0 never follows: the satellite keeps the roll that the track gave it.
  const auto eased = [&](float damping) { return damping <= 0 ? 0.0f : snap ? 1.0f : std::min(1.0f, damping * dt); };
  // With a damping of 3 and a frame of 0.02 seconds, 6% of the remaining angle is closed. The cap
  // at 1 keeps a long frame from swinging past the car.
  const float angle = yaw + DeltaAngle(yaw, carYaw) * eased(rotationDamping);
  const float wantedHeight = car.Position().y + height;
  const float y = Lerp(self.Position().y, wantedHeight, eased(heightDamping));
  const Vec3 back = FromEuler({0, angle, 0}) * kForward;
  Vec3 position = car.Position() - back * distance;
  // The height is eased by itself, so it replaces the one that came with the car's position.
  position.y = y;
  // Only the camera is held inside the rectangle. A car beyond the edge is still looked at, from
  // farther away than `distance`.
  position.x = std::clamp(position.x, minX, maxX);
  position.z = std::clamp(position.z, minZ, maxZ);
  self.SetPosition(position);
  self.LookAt(car.Position());
}

void ChopperCamera::StepCar(int step) {
  if (!_manager || _manager->carsTrackSorted.empty()) return;
  const auto& order = _manager->carsTrackSorted;
  const int count = static_cast<int>(order.size());
  const auto found = std::ranges::find(order, target);
  // Used when the target is not in the order: stepping forward then starts at the leader's end,
  // stepping back at the other.
  int next = step > 0 ? 0 : count - 1;
  // Adding `count` keeps the index from going negative: from place 0 of 20, a step of -1 gives (0
  // - 1 + 20) % 20 = 19.
  if (found != order.end()) next = (static_cast<int>(found - order.begin()) + step + count) % count;
  if (target) target->ShowCarCam(false);
  target = order[next];
  target->ShowCarCam(true);
}

// ---- Onboard view

void UIOnboardView::OnCreate() { _manager = GetObject().GetInParents<RaceManager>(); }

void UIOnboardView::LateUpdate() {
  RacingAI* car = _manager && _manager->playerTeam ? _manager->playerTeam->GetSelectedCar() : nullptr;
  // Done ahead of the early return below, so that a changed canvas width reaches the cameras while
  // the car stays the same.
  if (car && car->cams) {
    for (Camera* camera : car->cams->GetAllInChildren<Camera>(true))
      SetCameraViewport::Fit(*camera, SetCameraViewport::kStrip);
  }
  if (car == _shown.Get()) return;
  // The former car's camera goes off before the new one's comes on, so this view leaves at most
  // one of them showing.
  if (_shown) _shown->ShowCarCam(false);
  _shown = car;
  if (car) car->ShowCarCam(true);
}

void UIOnboardView::OnDisable() {
  if (_shown) _shown->ShowCarCam(false);
  // Forgetting the car makes the next LateUpdate after re-enabling turn its camera on again, even
  // if the selection has not changed.
  _shown = nullptr;
}

// ---- Fly-by

void FlybyManager::Describe(TypeInfo& type) {
  type.Field("flybyCamera", &FlybyManager::flybyCamera);
  type.Field("disables", &FlybyManager::disables);
  type.Field("enables", &FlybyManager::enables);
  type.Field("height", &FlybyManager::height);
  type.Field("speed", &FlybyManager::speed);
}

void FlybyManager::EnableRelated(bool on) {
  for (Object* object : disables) {
    if (object) object->SetActive(!on);
  }
  for (Object* object : enables) {
    if (object) object->SetActive(on);
  }
}

void FlybyManager::Start() {
  _cambar = Find<UICameraBar>();
  _track = Find<TrackInfo>();
  const RaceManager* manager = GetObject().GetInParents<RaceManager>();
  // With any of these missing there is no fly-by, and Close leads straight to the default view.
  if (!_track || !_track->path || !flybyCamera || !manager) return Close();
  // The camera rides on a copy, so that the new height, speed and target leave the track's own
  // path as it is.
  Object& copy = _track->path->GetObject().Copy(_track->path->GetObject().Parent());
  copy.name = "flybyPath";
  path = copy.Get<PathFollower>();
  path->target = &flybyCamera->GetObject();
  path->velocityBias = speed;
  // Held back until Circle has switched the camera on.
  path->playing = false;
  const Vec3 at = copy.LocalPosition();
  copy.SetLocalPosition({at.x, height, at.z});
  EnableRelated(true);
  const WeatherSystem* weather = Find<WeatherSystem>();
  if (weather && weather->IsRaining()) {
    flybyCamera->clear = ClearMode::Color;
    flybyCamera->background = Color::Hex(0x8C98A4);
  }
  // The fly-by runs only ahead of qualifying. In other cases Close undoes the setup above and
  // destroys the camera and the copied path.
  if (manager->InQualiMode() && !manager->qualiStarted) {
    StartRoutine(Circle());
  } else {
    Close();
  }
}

Routine FlybyManager::Circle() {
  // Turns off all the bar's views, so that the fly-by camera does not compete with one of them.
  if (_cambar) _cambar->ClickCam(-1);
  flybyCamera->GetObject().SetActive(true);
  co_await EndOfFrame();
  // Close may have run during the wait and destroyed the path, so it is tested again.
  if (path) path->Play();
}

void FlybyManager::Close() {
  // Both Start and OnFlybyDone lead here. Without the flag a later event would throw the player
  // back to view 0.
  if (_closed) return;
  _closed = true;
  EnableRelated(false);
  // The event may arrive before Start has looked up the bar.
  if (!_cambar) _cambar = Find<UICameraBar>();
  if (_cambar) _cambar->ClickCam(0);
  if (flybyCamera) flybyCamera->GetObject().Destroy();
  if (path) path->GetObject().Destroy();
}

// ---- Viewport

void SetCameraViewport::Describe(TypeInfo& type) {
  type.Field("strip", &SetCameraViewport::strip);
  type.Field("keepClear", &SetCameraViewport::keepClear);
}

Result<> SetCameraViewport::Validate() const {
  if (!GetObject().Get<Camera>()) return Fail("SetCameraViewport belongs on a camera");
  return {};
}

void SetCameraViewport::LateUpdate() {
  Camera* camera = GetObject().Get<Camera>();
  if (!camera) return;
  // Fit goes first: it sets the width beside the strip anew, and KeepClear narrows that. Otherwise
  // each frame would narrow the result of the last.
  Fit(*camera, strip);
  if (keepClear && !Slot<XR>().ShowsInterfaceToEyes()) KeepClear(*camera);
}

void SetCameraViewport::KeepClear(Camera& camera) {
  // Read only once, because `orthographicSize` is overwritten below and later holds a widened
  // value.
  if (!_wholeSize) _wholeSize = camera.orthographicSize;
  const std::vector<Canvas*> canvases = Canvas::OnScreen();
  const Rect clear = keepClear->IsLive() ? keepClear->Placed().Visible() : Rect{};
  // With nothing to keep clear of, or no room between it and the strip, the camera gets its own
  // size back and keeps the width from Fit.
  if (canvases.empty() || clear.IsEmpty() || clear.min.x <= strip) {
    camera.orthographicSize = *_wholeSize;
    return;
  }
  const float whole = camera.viewport.z;
  // With a canvas 1000 units wide, a strip of 197 and a panel starting at 597, the share is 400 /
  // 1000 = 0.4. The whole was 0.803, so the orthographic size grows by 0.803 / 0.4, about 2, to
  // show the same width of ground.
  const float share = (clear.min.x - strip) / canvases.front()->SizeInUnits().x;
  camera.viewport.z = std::min(whole, share);
  // The width seen is the size times the viewport's width.
  if (camera.orthographic) camera.orthographicSize = *_wholeSize * whole / camera.viewport.z;
}

void SetCameraViewport::Fit(Camera& camera, float strip) {
  // In a headset the picture fills each eye, and the strip's panels hang in front of it.
  if (Slot<XR>().ShowsInterfaceToEyes()) {
    camera.viewport = Vec4(0, 0, 1, 1);
    return;
  }
  const std::vector<Canvas*> canvases = Canvas::OnScreen();
  if (canvases.empty()) return;
  const float width = canvases.front()->SizeInUnits().x;
  // A canvas no wider than the strip would give a width of zero or less, so the viewport stays as
  // it was.
  if (width <= strip) return;
  // For 1000 units and a strip of 197 the picture is 0.803 wide and starts at 0.197, which ends it
  // at the right edge.
  const float share = (width - strip) / width;
  camera.viewport.z = share;
  camera.viewport.x = 1 - share;
}

// ---- Pit views

void UIPitViewsManager::Describe(TypeInfo& type) {
  type.Field("rootRaceView", &UIPitViewsManager::rootRaceView);
  type.Field("rootQualifyView", &UIPitViewsManager::rootQualifyView);
  type.Field("buttonMap", &UIPitViewsManager::buttonMap);
  type.Field("buttonLiveTimes", &UIPitViewsManager::buttonLiveTimes);
  type.Field("raceStatus", &UIPitViewsManager::raceStatus);
  type.Field("raceTime", &UIPitViewsManager::raceTime);
  type.Action("ClickMap", &UIPitViewsManager::ClickMap);
  type.Action("ClickLiveTimes", &UIPitViewsManager::ClickLiveTimes);
}

std::string UIPitViewsManager::GetFormattedTime(float t, bool zeroAsDash) {
  return UIUtil::GetFormattedTime(t, RaceManager::TIMERATIO, zeroAsDash);
}

void UIPitViewsManager::OnCreate() {
  _manager = GetObject().GetInParents<RaceManager>();
  if (_manager) _team = _manager->playerTeam;
}

void UIPitViewsManager::Start() {
  for (Object* root : {rootRaceView.Get(), rootQualifyView.Get()}) {
    if (root) root->SetActive(false);
  }
  if (raceStatus) raceStatus->Show(false);
  if (raceTime) raceTime->Show(false);
  _camBar = Find<UICameraBar>();
}

void UIPitViewsManager::Update() {
  if (!_manager || !_team || !(_manager->qualiStarted || _manager->started)) return;
  RacingAI* car = _team->GetSelectedCar();
  const bool inPits = car && (car->pitsEnter || car->pitsAtWork);
  // Comparing the car as well catches a switch from one car in the pits to another, where the mode
  // itself does not change.
  if (inPits != racePitsMode || car != carForMode.Get()) OnEnterRacePitsMode(inPits, car);
}

void UIPitViewsManager::OnEnterRacePitsMode(bool on, RacingAI* selectedCar) {
  if (on) {
    // The view is remembered only when no car was being shown in the pits. On a switch between two
    // such cars the bar is already on the map, and saving that would lose the player's choice.
    if (!carForMode && _camBar) lastCam = _camBar->GetSelected();
    carForMode = selectedCar;
    if (_camBar && !_manager->IsRaceFinished()) _camBar->ClickCam(UICameraBar::kMapView);
    if (raceStatus) {
      const bool retired = selectedCar && (selectedCar->dnf || selectedCar->criticalTrouble);
      raceStatus->Show(selectedCar && (selectedCar->IsFinished() || selectedCar->criticalTrouble));
      raceStatus->SetText(retired ? Translate("RETIRED") + " (DNF)" : Translate("WAITING FOR FINAL CARS TO FINISH"));
      raceStatus->SetColor(retired ? UIUtil::red : UIUtil::white);
    }
    if (raceTime) raceTime->Show(false);
    // Started after `carForMode` is set, because the routine takes its car from there.
    StartRoutine(TrackPitstopTime());
  } else {
    if (lastCam != -1 && _camBar) _camBar->ClickCam(lastCam);
    carForMode = nullptr;
    // With -1 a further call with `on` false leaves the bar alone, so a view picked since then is
    // not overridden.
    lastCam = -1;
  }
  racePitsMode = on;
  const bool quali = _manager->InQualiMode();
  if (rootQualifyView) rootQualifyView->SetActive(quali && on);
  if (rootRaceView) rootRaceView->SetActive(!quali && on);
  if (quali) {
    if (buttonLiveTimes) buttonLiveTimes->SetActive(true);
    if (buttonMap) buttonMap->SetActive(false);
  }
}

void UIPitViewsManager::ClickMap() {
  if (_camBar) _camBar->ClickCam(UICameraBar::kMapView);
  if (buttonLiveTimes) buttonLiveTimes->SetActive(true);
  if (buttonMap) buttonMap->SetActive(false);
}

void UIPitViewsManager::ClickLiveTimes() {
  if (_camBar) _camBar->ClickCam(UICameraBar::kTimingView);
  if (buttonLiveTimes) buttonLiveTimes->SetActive(false);
  if (buttonMap) buttonMap->SetActive(true);
}

Routine UIPitViewsManager::TrackPitstopTime() {
  // A reference of its own, to notice when `carForMode` moves on to another car during the waits.
  const Ref<RacingAI> car = carForMode;
  // A car already at work is not timed, since the moment its stop began was not seen.
  if (_manager->InQualiMode() || !car || car->criticalTrouble || car->IsFinished() || car->pitsAtWork) co_return;
  bool timing = false;
  double start = 0;
  double end = 0;
  const auto stillOurs = [&] {
    return car && car.Get() == carForMode.Get() && car.Get() == _team->GetSelectedCar() &&
           (car->pitsEnter || car->pitsAtWork);
  };
  while (stillOurs()) {
    if (car->pitsAtWork) {
      if (!timing) start = _manager->totalRaceTime;
      timing = true;
      // Moves on only while the crew is at work. From 100 to 103 the difference stays 3 and
      // remains on display until the car is out of the pits or another is selected.
      end = _manager->totalRaceTime;
    }
    if (timing && raceTime) {
      raceTime->Show(true);
      raceTime->SetText(GetFormattedTime(static_cast<float>(end - start), false));
    }
    co_await NextFrame();
  }
  if (raceTime) raceTime->Show(false);
}

}  // namespace pitwall
