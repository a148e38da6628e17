#pragma once

#include "bake/bundle.h"

namespace pitwall::bake {

/// The models below "models/sets/": the rooms behind the menus. Each is made to be seen from -z.
Files SetModels();

}  // namespace pitwall::bake
