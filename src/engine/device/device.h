#pragma once

#include <filesystem>
#include <string>

#include "engine/core/math.h"

namespace pitwall {

enum class DeviceClass { Desktop, Phone, Tablet, TV };

/// The machine that the game believes it runs on; a build profile may override any of it. `Slot<Device>()`.
struct Device {
  DeviceClass deviceClass = DeviceClass::Desktop;
  std::string model = "Desktop";
  /// The same on every run of one installation.
  std::string uniqueId;
  int memoryMegabytes = 0;
  /// Dots per inch, as the screen reports them.
  float dpi = 96;
  /// Where the machine passes for a handheld: how many inches its screen measures corner to corner, whatever pixels
  /// the window has. 0 for the screen as it is.
  float passesForInches = 0;
  bool hasTouchScreen = false;
  bool hasGyroscope = false;
  bool hasNotch = false;

  /// In pixels; follows the window.
  IVec2 screenSize{1280, 720};
  /// The dots per inch of the screen that the game believes it has: a handheld's that the window passes for, which
  /// follows the window's size, or the real screen's.
  float ScreenDpi() const;
  /// The game's wish that the screen stays on.
  bool neverSleep = false;
  /// Where this user's saves, caches and logs go.
  std::filesystem::path dataFolder;
};

/// Fills in the memory size and the id where they were left out. A new id is kept in the data folder.
void CompleteDescription(Device& device);

}  // namespace pitwall
