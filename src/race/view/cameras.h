#pragma once

#include <optional>
#include <vector>

#include "engine/physics/path_follower.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "race/sim/race_partners.h"

namespace pitwall {

class RaceManager;
class RacingAI;
class RacingTeam;
class TrackInfo;

/// The row of view buttons: exactly one view root is active. View 0 is the default camera, 2 the track map and 3 the
/// live timing. At the highest game speed the 3D cameras are locked, and the last button waits for the race start.
class UICameraBar : public Component {
 public:
  static constexpr int kMapView = 2;
  static constexpr int kTimingView = 3;

  static void Describe(TypeInfo& type);

  std::vector<Ref<Button>> camButtons;
  /// In the order of the buttons.
  std::vector<Ref<Object>> cams;
  // Handed to the track, which fits the map to the circuit and turns the TV coverage to it.
  Ref<Camera> mapCamera;
  Ref<Object> chopperCamera;
  Ref<Camera> satelliteCamera;
  Color selectBG;
  Color unselectBG;
  /// -1 for none.
  int selected = -1;

  void ClickCam(int cm);
  int GetSelected() const { return selected; }
  static void SelectCam(Button& button, Object* camRoot, bool enableCam, Color selectedBG, Color unselectedBG);

  Result<> Validate() const override;

 private:
  void OnCreate() override;
  void Update() override;

  RaceManager* _manager = nullptr;
};

/// Follows the player's selected car from behind and above, within a rectangle of the ground. Its first frame after it
/// is turned on, and the first after the car was put somewhere else, show it where it belongs at once.
class ChopperCamera : public Component {
 public:
  static void Describe(TypeInfo& type);

  float minX = -1000, minZ = -1000, maxX = 1000, maxZ = 1000;
  RacingAI* target = nullptr;
  float distance = 10;
  float height = 5;
  float rotationDamping = 3;
  float heightDamping = 2;

  void NextCar() { StepCar(1); }
  void PrevCar() { StepCar(-1); }
  RacingAI* GetCurrentCar() const { return target; }

 private:
  void OnCreate() override;
  void OnEnable() override { _placed = false; }
  void LateUpdate() override;
  void StepCar(int step);

  RaceManager* _manager = nullptr;
  RacingTeam* _team = nullptr;
  /// Where the followed car was when the camera last moved; cleared while there is nothing to follow.
  std::optional<Vec3> _followed;
  bool _placed = false;
};

/// While its object is active, the player's selected car shows its onboard camera.
class UIOnboardView : public Component {
 public:
  static void Describe(TypeInfo&) {}

 private:
  void OnCreate() override;
  void LateUpdate() override;
  void OnDisable() override;

  RaceManager* _manager = nullptr;
  Ref<RacingAI> _shown;
};

/// Before the player starts qualifying, a camera circles the track on a raised copy of the racing line.
class FlybyManager : public Component, public RaceListener {
 public:
  static void Describe(TypeInfo& type);

  Ref<Camera> flybyCamera;
  /// Hidden during the fly-by, and shown only during it.
  std::vector<Ref<Object>> disables;
  std::vector<Ref<Object>> enables;
  float height = 6;
  float speed = 0.02f;

  void Close();
  void EnableRelated(bool on);

 private:
  void Start() override;
  void OnFlybyDone() override { Close(); }
  Routine Circle();

  TrackInfo* _track = nullptr;
  UICameraBar* _cambar = nullptr;
  Ref<PathFollower> path;
  bool _closed = false;
};

/// Keeps its camera right of the side strip, which is `strip` units of the interface wide, and, while `keepClear`
/// shows something, left of that too. An orthographic camera then widens its view, so that it still shows all that it
/// showed before: the map keeps every car in sight beside the radio's cards. In a headset, where the interface hangs in
/// front of the picture, the camera fills the view.
class SetCameraViewport : public Component {
 public:
  static constexpr float kStrip = 197;

  static void Describe(TypeInfo& type);

  float strip = kStrip;
  Ref<Widget> keepClear;

  /// Narrows the camera's picture to the right of the strip, or widens it to the whole view in a headset.
  static void Fit(Camera& camera, float strip);
  Result<> Validate() const override;

 private:
  void LateUpdate() override;
  void KeepClear(Camera& camera);

  /// The orthographic size that the camera was given, for the whole width.
  std::optional<float> _wholeSize;
};

/// While the selected car is in the pit lane the view changes to the map, and shows the stop's time or the car's final
/// status; afterwards it goes back to the view that was chosen.
class UIPitViewsManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Object> rootRaceView;
  Ref<Object> rootQualifyView;
  Ref<Object> buttonMap;
  Ref<Object> buttonLiveTimes;
  Ref<Text> raceStatus;
  Ref<Text> raceTime;
  bool racePitsMode = false;
  int lastCam = -1;

  void OnEnterRacePitsMode(bool on, RacingAI* selectedCar);
  void ClickMap();
  void ClickLiveTimes();
  static std::string GetFormattedTime(float t, bool zeroAsDash);

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  Routine TrackPitstopTime();

  UICameraBar* _camBar = nullptr;
  RaceManager* _manager = nullptr;
  RacingTeam* _team = nullptr;
  Ref<RacingAI> carForMode;
};

}  // namespace pitwall
