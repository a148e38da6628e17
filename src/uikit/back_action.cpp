#include "uikit/back_action.h"

#include "ads/ads.h"
#include "engine/core/slots.h"
#include "engine/input/input.h"
#include "framework/boot/zp_api.h"
#include "services/ads/house_ad_network.h"
#include "services/store/sandbox_store.h"
#include "vr_input/input/control_input.h"

namespace pitwall {

bool WasBackPressed() {
  using Zephron::UniversalInput::ControlInput;
  // While an ad covers the screen, or the store asks, Back is theirs, also in the frame in which they close.
  if (Zephron::Ads::IsAdActive() || Slot<HouseAdNetwork>().Showing() || Slot<SandboxStore>().IsAsking()) return false;
  // Before the framework is up there is no input service; Escape and the pad's B still count.
  if (!Zephron::ZpApi::IsInitDone()) return (Slot<Input>()[Key::Escape] | Slot<Input>()[PadButton::B]).pressed;
  ControlInput* input = ControlInput::Instance();
  return input ? input->GetButtonDown(ControlInput::BACK)
               : (Slot<Input>()[Key::Escape] | Slot<Input>()[PadButton::B]).pressed;
}

}  // namespace pitwall
