#pragma once

#include <string>
#include <string_view>

#include "engine/core/string_map.h"
#include "engine/scene/type_info.h"

namespace pitwall {

/// The component types that files can name. Each folder of the game has one function that adds its own.
class ComponentTypes {
 public:
  struct Entry {
    const TypeInfo* type;
    bool makesObject;
  };

  /// An element of this name adds a `T` to the object around it.
  template <class T>
  void Add(std::string name) {
    _entries[std::move(name)] = {&TypeOf<T>(), false};
  }

  /// An element of this name is an object of its own that carries a `T`, like a widget or a camera.
  template <class T>
  void AddObject(std::string name) {
    _entries[std::move(name)] = {&TypeOf<T>(), true};
  }

  const Entry* Find(std::string_view name) const { return Lookup(_entries, name); }

 private:
  StringMap<Entry> _entries;
};

}  // namespace pitwall
