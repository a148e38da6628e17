#pragma once

#include "engine/core/json.h"

namespace pitwall {

/// The session and its cars, the leader first. Fails outside a track scene.
Result<Json> DescribeRace();

}  // namespace pitwall
