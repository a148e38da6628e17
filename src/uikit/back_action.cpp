#include "uikit/back_action.h"

#include "engine/core/slots.h"
#include "engine/input/input.h"

namespace pitwall {

bool WasBackPressed() { return (Slot<Input>()[Key::Escape] | Slot<Input>()[PadButton::B]).pressed; }

}  // namespace pitwall
