#pragma once

#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace pitwall {

/// The member `key` of an object, which is a flat list of x, y and z for each point.
Result<std::vector<Vec3>> ReadPoints(const Json& object, const char* key);

}  // namespace pitwall
