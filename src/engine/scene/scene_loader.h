#pragma once

// Builds objects from scene and prefab files; docs/scenes.md describes the format. An error names file and line, and
// leaves nothing behind.

#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace pitwall {

class Object;

std::string ScenePath(std::string_view name);
std::string PrefabPath(std::string_view source);

/// A dormant object whose children are the roots of the scene.
Result<Object*> BuildScene(std::string_view name);

/// Builds "prefabs/<source>.xml" last under `parent`, or as a root. It is created at once and starts later.
Result<Object*> Instantiate(std::string_view source, Object* parent = nullptr);

}  // namespace pitwall
