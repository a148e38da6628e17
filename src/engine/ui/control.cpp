#include "engine/ui/control.h"

#include "engine/scene/describe.h"
#include "engine/ui/event_system.h"

namespace pitwall {

void Control::Describe(TypeInfo& type) {
  Text::Describe(type);
  type.Field("interactable", &Control::interactable);
  type.Field("autofocus", &Control::autofocus);
  type.Field("highlight", &Control::highlight);
}

bool Control::HasFocus() const { return Slot<EventSystem>().Focus() == this; }

float Control::StateOpacity() const {
  // A bare caption stays readable: that is how a control says why it cannot be used.
  constexpr float kDisabledOpacity = 0.4f;
  return interactable || (fill.a <= 0 && border.a <= 0) ? 1 : kDisabledOpacity;
}

}  // namespace pitwall
