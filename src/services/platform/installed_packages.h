#pragma once

#include <string_view>

#include "engine/core/result.h"

namespace pitwall {

/// Stands in for a phone's package manager: the other apps are the lines of "installed-packages.txt" in the data
/// folder. Without that file there are none.
Result<bool> HasLaunchIntent(std::string_view packageName);

}  // namespace pitwall
