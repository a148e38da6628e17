/*
 * Registers a box with `Physics`, which reports what is inside through `SetInside`; the difference
 * from the last report becomes signals.
 */
#include "engine/physics/trigger_volume.h"

#include "engine/physics/physics.h"
#include "engine/scene/describe.h"

namespace pitwall {

void TriggerVolume::Describe(TypeInfo& type) {
  type.Field("size", &TriggerVolume::size);
  type.Field("senses", &TriggerVolume::senses);
}

void TriggerVolume::OnEnable() { Slot<Physics>().Add(*this); }

void TriggerVolume::OnDisable() {
  Slot<Physics>().Remove(*this);
  SetInside({});
}

void TriggerVolume::SetInside(const std::vector<Collider*>& inside) {
  if (inside == _inside) return;
  // The new list is in place before any signal goes out. From {A, B} to {B, C}, A exits first,
  // then C enters.
  const std::vector<Collider*> before = std::exchange(_inside, inside);
  for (Collider* collider : before) {
    if (std::ranges::count(inside, collider) == 0) exited.Emit(*collider);
  }
  for (Collider* collider : inside) {
    if (std::ranges::count(before, collider) == 0) entered.Emit(*collider);
  }
}

}  // namespace pitwall
