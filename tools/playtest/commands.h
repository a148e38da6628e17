#pragma once

#include <string_view>

#include "engine/core/json.h"
#include "engine/core/result.h"

namespace pitwall {

class Playtest;

/// Carries out one line of the protocol in docs/playtest.md. The value is an object with the members of the answer.
Result<Json> RunCommand(Playtest& game, std::string_view line);

}  // namespace pitwall
