/*
 * Turns the events of trigger volumes into what a car knows of others: `AwarenessTrigger` keeps a
 * list of the cars inside, and `CarCollisionTrigger` reports each entry to its own car. Both trace
 * a collider to its car through `OtherCar`.
 */
#include "race/sim/car/car_triggers.h"

#include "engine/physics/trigger_volume.h"
#include "race/sim/car/racing_ai.h"

namespace pitwall {
namespace {

RacingAI* GetCarRoot(const Component& part) { return part.GetObject().GetInParents<RacingAI>(); }

/// The car that `collider` belongs to, unless that is the car of `trigger`.
RacingAI* OtherCar(const Component& trigger, const Collider& collider) {
  RacingAI* car = collider.GetObject().tag == "AI" ? GetCarRoot(collider) : nullptr;
  return car == GetCarRoot(trigger) ? nullptr : car;
}

Result<> NeedsVolumeAndCar(const Component& trigger) {
  if (!trigger.GetObject().Get<TriggerVolume>() || !GetCarRoot(trigger))
    return Fail("needs a trigger volume and a car");
  return {};
}

}  // namespace

Result<> AwarenessTrigger::Validate() const { return NeedsVolumeAndCar(*this); }

void AwarenessTrigger::OnCreate() {
  TriggerVolume& volume = *GetObject().Get<TriggerVolume>();
  volume.entered.Connect(*this, [this](const Collider& collider) {
    // One entry for each collider, so a car with two colliders inside is listed twice. Each exit
    // removes one entry, and the car counts as seen until its last collider has left.
    if (RacingAI* car = OtherCar(*this, collider)) cars.push_back(car);
  });
  volume.exited.Connect(*this, [this](const Collider& collider) {
    // For a collider that is no other car this searches for null, which is never in the list.
    if (const auto entry = std::ranges::find(cars, OtherCar(*this, collider)); entry != cars.end()) cars.erase(entry);
  });
}

Result<> CarCollisionTrigger::Validate() const { return NeedsVolumeAndCar(*this); }

void CarCollisionTrigger::OnCreate() {
  GetObject().Get<TriggerVolume>()->entered.Connect(*this, [this](const Collider& collider) {
    if (const RacingAI* opponent = OtherCar(*this, collider)) GetCarRoot(*this)->OnCarCollision(*opponent);
  });
}

}  // namespace pitwall
