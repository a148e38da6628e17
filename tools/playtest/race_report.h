#pragma once

#include "engine/core/json.h"

namespace pitwall {

/// The session and its cars, the leader first. Fails outside a track scene.
Result<Json> DescribeRace();

/// Makes it "sunny", "overcast" or "rain" at once, the track soaked or dry to match.
Result<> ChangeWeather(std::string_view weather);

}  // namespace pitwall
