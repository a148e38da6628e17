/*
 * Checks the command line's choices, stores them for the boot sequence and makes the device pass
 * for the class the profile names. Launch adds the loading of the boot scene.
 */
#include "framework/boot/launch.h"

#include <fmt/ranges.h>

#include "engine/core/slots.h"
#include "engine/scene/scenes.h"
#include "framework/settings/framework_settings.h"

namespace pitwall::Zephron {
namespace {

/// Corner to corner. A phone's screen is then about twice as wide as the eyes are apart, as a headset's lenses expect.
constexpr float kPhoneInches = 5.6f;
constexpr float kTabletInches = 10.1f;

void PassFor(DeviceClass deviceClass) {
  Device& device = Slot<Device>();
  device.deviceClass = deviceClass;
  device.hasTouchScreen = deviceClass == DeviceClass::Phone || deviceClass == DeviceClass::Tablet;
  // Classes other than phone and tablet get 0 inches, and no touch screen above.
  device.passesForInches = deviceClass == DeviceClass::Phone    ? kPhoneInches
                           : deviceClass == DeviceClass::Tablet ? kTabletInches
                                                                : 0;
}

}  // namespace

Result<> Configure(LaunchOptions options) {
  if (!options.profile.empty()) {
    const std::vector<std::string> names = BuildProfile::Names();
    if (std::ranges::count(names, options.profile) == 0) {
      return Fail("There is no profile \"{}\"; choose one of {}", options.profile, fmt::join(names, ", "));
    }
    PITWALL_TRY(BuildProfile::Load(options.profile));
  }
  if (!options.startScene.empty() && !Slot<Scenes>().CanLoad(options.startScene)) {
    return Fail("There is no scene \"{}\"", options.startScene);
  }
  // Stored only after the profile and the scene have passed, so a failure leaves the earlier
  // options in the slot. The parameter is moved from here and must not be read below.
  Slot<LaunchOptions>() = std::move(options);

  const FrameworkSettings* settings = FrameworkSettings::Get();
  if (settings && settings->currentBuildProfile && settings->currentBuildProfile->device) {
    PassFor(*settings->currentBuildProfile->device);
  }
  return {};
}

Result<> Launch(LaunchOptions options) {
  // Has to precede the load, because the boot object reads the start scene from the stored options
  // when it is created.
  PITWALL_TRY(Configure(std::move(options)));
  return Slot<Scenes>().LoadNow(std::string(kBootScene));
}

}  // namespace pitwall::Zephron
