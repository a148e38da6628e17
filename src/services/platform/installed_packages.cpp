/*
 * Tells whether a package counts as installed by looking for its name among the words of a text
 * file; a missing file gives false, one that cannot be read an error.
 */
#include "services/platform/installed_packages.h"

#include "engine/core/files.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"

namespace pitwall {

Result<bool> HasLaunchIntent(std::string_view packageName) {
  const std::filesystem::path path = Slot<Device>().dataFolder / "installed-packages.txt";
  if (std::error_code error; !std::filesystem::exists(path, error)) return false;
  const Result<std::string> list = ReadFile(path);
  PITWALL_TRY(list);
  return std::ranges::count(Words(*list), packageName) > 0;
}

}  // namespace pitwall
