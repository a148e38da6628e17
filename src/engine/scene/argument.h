#pragma once

#include <string>
#include <variant>

#include "engine/scene/ref.h"

namespace pitwall {

class Object;

/// What a message or a scene-configured event can carry.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

}  // namespace pitwall
