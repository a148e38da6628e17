#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace pitwall {

/// Keeps its members in the order in which they were added. Sources that use it include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Safe for outside bytes: never throws, and refuses absurd nesting.
Result<Json> ParseJson(std::string_view text);

/// Compact text. Broken UTF-8 is replaced instead of throwing.
std::string ToText(const Json& json);

}  // namespace pitwall
