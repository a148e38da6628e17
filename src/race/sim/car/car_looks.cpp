/*
 * Turns the state of a `RacingAI` into what is seen of the car. `LateUpdate` reads the car through
 * a const pointer and sets the tyre colour, smoke, damage, chassis pose and map marker in turn.
 * Little is remembered between frames: the compound shown, the yaw, and how far short of its box
 * the car will stop.
 */
#include "race/sim/car/car_looks.h"

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene_loader.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/racing_team.h"

namespace pitwall {

void CarLooks::Describe(TypeInfo& type) {
  type.Field("chassis", &CarLooks::chassis);
  type.Field("livery", &CarLooks::livery);
  type.Field("body", &CarLooks::body);
  type.Field("bodyNoWing", &CarLooks::bodyNoWing);
  type.Field("frontWing", &CarLooks::frontWing);
  type.Field("shadow", &CarLooks::shadow);
  type.Field("shadowNoWing", &CarLooks::shadowNoWing);
  type.Field("smokeEngine", &CarLooks::smokeEngine);
  type.Field("partSmoke", &CarLooks::partSmoke);
  type.Field("mapstyles", &CarLooks::mapstyles);
  type.Field("compoundColors", &CarLooks::compoundColors);
}

Result<> CarLooks::Validate() const {
  // The sizes matter because later code uses them unchecked: `ShowSmoke` pairs each particle
  // system with the wheel of the same index, and the compound is an index into the colours.
  const bool complete = chassis && livery && body && bodyNoWing && frontWing && shadow && shadowNoWing && smokeEngine &&
                        mapstyles && partSmoke.size() == 4 && compoundColors.size() == kCompoundCount;
  if (!complete || !GetObject().Get<RacingAI>()) return Fail("a car's looks need all their fields, and a RacingAI");
  return {};
}

void CarLooks::OnCreate() { _car = GetObject().Get<RacingAI>(); }

void CarLooks::LateUpdate() {
  // `std::exchange` returns the old compound and stores the new one, so the line below already
  // uses the new index. The start value of -1 makes the first frame set the colour.
  if (std::exchange(_shownCompound, _car->currentTires) != _car->currentTires)
    livery->SetAccent(compoundColors[_shownCompound]);
  ShowSmoke();
  ShowDamage();
  PoseChassis();
  SizeMarker();
}

void CarLooks::ShowSmoke() const {
  for (std::size_t i = 0; i < partSmoke.size(); ++i) {
    const WheelToGround& wheel = *_car->wheels[i];
    ParticleSystem& smoke = *partSmoke[i];
    // Slow ground smokes only under a moving car; a car standing on it does not.
    smoke.emitting = _car->vis_tyresmoke[i] > 0 || (wheel.IsWheelSlowGround() && _car->raw_speed > 0);
    if (smoke.emitting) smoke.startColor = wheel.GetSmokeColor();
  }
}

void CarLooks::ShowDamage() {
  smokeEngine->SetActive(_car->engineSmoking);
  const bool lost = _car->frontWingLost;
  // The body's own enabled flag serves as the memory of what is shown. While it agrees with the
  // damage nothing happens, so one loss throws one wing, and a repaired wing switches the parts
  // back.
  if (lost != body->IsEnabled()) return;
  body->SetEnabled(!lost);
  shadow->SetActive(!lost);
  bodyNoWing->SetEnabled(lost);
  shadowNoWing->SetActive(lost);
  if (lost) ThrowWing();
}

void CarLooks::ThrowWing() const {
  constexpr float kForce = 35000;
  /// Off the middle, so that it tumbles.
  constexpr Vec3 kPointOfImpact{0.02f, -0.01f, 0};

  const Result<Object*> wing = Instantiate("race/loose-wing");
  // A failure costs only the flying piece; the car already shows its body without the wing.
  if (!wing) return LogError("{}", wing.error().message);
  const Object& attached = frontWing->GetObject();
  (*wing)->SetPosition(attached.Position());
  (*wing)->SetRotation(attached.Rotation());
  (*wing)->Get<Livery>()->SetScheme(_car->style_body);
  (*wing)->SetActive(true);
  (*wing)->Get<RigidBody>()->AddImpulse(attached.Forward() * kForce * Time::Delta(), kPointOfImpact);
}

Vec3 CarLooks::PullIntoBox() {
  /// From the lane's speed.
  constexpr float kStoppingDistance = 5.8f;

  const TrackInfo& track = _car->Track();
  const float speed = _car->raw_speed / RacingAI::kPitLaneSpeed;
  // Under even braking, the distance covered goes with the square of the speed. At half the lane's
  // speed this gives 0.75: three quarters of the stopping distance are behind the car.
  const float stopped = Clamp01(1 - speed * speed);
  // A car stops after a set time, which is not quite at its box.
  if (_car->aii_targetspeed == 0) {
    // The gap to the box less the distance still to roll. With 4 to go at half speed, 5.8 * 0.25 =
    // 1.45 remain to roll, so the car would stop 2.55 short. The value is kept when the car pulls
    // away, and its effect fades as `stopped` falls.
    const float toBox =
        PathGap(_car->GetTrackPosition(), track.PitBoxPosition(_car->pitsSlot)) * _car->path->path->Length();
    _shortOfBox = std::clamp(toBox - kStoppingDistance * (1 - stopped), -kStoppingDistance, kStoppingDistance);
  }
  return {track.PitSide() * track.pitBoxInset * glm::smoothstep(0.0f, 1.0f, stopped), 0, _shortOfBox * stopped};
}

void CarLooks::PoseChassis() {
  /// Sideways for each unit forward, at a steering speed of 1.
  constexpr float kSlope = 0.1f;
  constexpr float kYawDegreesPerSecond = 90;

  const Vec3 position = _car->pitsEnter ? PullIntoBox() : Vec3(0);
  // Steering at 1 turns the chassis by about 5.7 degrees.
  const float yaw = glm::degrees(std::atan(kSlope * _car->aii_steer));
  if (yaw == _yaw && position == chassis->LocalPosition()) return;
  _yaw = MoveTowards(_yaw, yaw, kYawDegreesPerSecond * Time::Delta());
  chassis->SetLocalPosition(position);
  chassis->SetLocalRotation(AngleAxis(_yaw, kUp));
}

void CarLooks::SizeMarker() const {
  constexpr float kSelectedScale = 1.5f;
  // Markers of AI cars keep their scale.
  if (_car->IsPlayerCar())
    mapstyles->SetLocalScale(Vec3(_car->Driver().team->GetSelectedCar() == _car ? kSelectedScale : 1));
}

}  // namespace pitwall
