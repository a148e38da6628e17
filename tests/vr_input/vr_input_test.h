#pragma once

#include "engine/device/device.h"
#include "support/framework_test.h"
#include "vr_input/input/control_input.h"
#include "vr_input/vr/vr_system.h"
#include "vr_input/vr_input_components.h"

namespace pitwall {

/// The framework with the input and VR services, on a device of the test's choosing.
class VRInputTest : public FrameworkTest {
 protected:
  void OnEngineStarted() override {
    FrameworkTest::OnEngineStarted();
    AddVRInputComponents(Slot<ComponentTypes>());
  }

  /// Makes the services under this profile, on this kind of device, with the input mapper in the scene if asked.
  void StartServices(const Json& profile, DeviceClass device = DeviceClass::Phone, bool mapper = false) {
    UseProfile(profile);
    Slot<Device>().deviceClass = device;
    if (mapper) {
      LoadScene(R"(<Object name="mapper"><InputManager/></Object>)");
      Named("mapper").KeepAcrossScenes();
    }
    Zephron::ZpApi::Init();
    RunFrames(2);
  }

  static Zephron::UniversalInput::ControlInput& Input() { return *Zephron::UniversalInput::ControlInput::Instance(); }
  static Zephron::VRSystem& VR() { return *Zephron::ZpApi::VR<Zephron::VRSystem>(); }

  static void Push(InputEvent event) { Slot<pitwall::Input>().Push(std::move(event)); }
};

}  // namespace pitwall
