#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace pitwall {

/// The first `T` on an object of that name at any depth below `root`, active or not; null if there is none.
template <class T>
T* NamedChild(const Object& root, std::string_view name) {
  for (T* candidate : root.GetAllInChildren<T>(true)) {
    if (candidate->GetObject().name == name) return candidate;
  }
  return nullptr;
}

}  // namespace pitwall
