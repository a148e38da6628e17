/*
 * Works out what a device description leaves open: the apparent screen density, the memory size
 * and a lasting id. The data folder must be set before the description is completed, since the id
 * is read from there or written there.
 */
#include "engine/device/device.h"

#include <unistd.h>

#include <random>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace pitwall {

float Device::ScreenDpi() const {
  if (passesForInches <= 0) return dpi;
  // Diagonal pixels over diagonal inches: 1280 by 720 passing for 6 inches gives about 1469 / 6 =
  // 245.
  return glm::length(Vec2(screenSize)) / passesForInches;
}

void CompleteDescription(Device& device) {
  if (device.memoryMegabytes == 0) device.memoryMegabytes = Saturate(sysconf(_SC_PHYS_PAGES) * getpagesize() >> 20);
  if (!device.uniqueId.empty()) return;

  const std::filesystem::path file = device.dataFolder / "device-id";
  if (const Result<std::string> stored = ReadFile(file); stored && !stored->empty()) {
    device.uniqueId = *stored;
    return;
  }
  std::random_device entropy;
  device.uniqueId = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  // If writing fails, the id still serves this run, but the next run makes another.
  if (const Result<> written = WriteFile(file, device.uniqueId); !written) LogError("{}", written.error().message);
}

}  // namespace pitwall
