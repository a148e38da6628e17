#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/result.h"
#include "engine/core/string_map.h"
#include "engine/scene/argument.h"
#include "engine/scene/component.h"

namespace pitwall {

struct XmlElement;

/// While a tree is copied: which new object or component stands for which old one.
class Counterparts {
 public:
  void Add(const Referable& original, Referable& copy) { _copies[&original] = &copy; }

  /// What lies outside the tree stands for itself.
  template <class T>
  T* Of(T* original) const {
    Referable* const* copy = Lookup(_copies, dynamic_cast<const Referable*>(original));
    return copy ? dynamic_cast<T*>(*copy) : original;
  }

 private:
  std::unordered_map<const Referable*, Referable*> _copies;
};

/// `owner` is a `Component*`, or the address of a record. References are looked up from `origin`.
struct FieldInfo {
  std::function<Result<>(void* owner, std::string_view text, Object& origin)> parse;
  /// In place of `parse` for records, which are written as child elements.
  std::function<Result<>(void* owner, const XmlElement& element, Object& origin)> parseRecord;
  std::function<void(void* from, void* to, const Counterparts& counterparts)> copy;
};

struct ActionInfo {
  Result<Argument> (*parseArgument)(std::string_view text, Object& origin);
  std::function<void(Component& receiver, const Argument& argument)> invoke;
};

/// What the engine knows of a component type or a record: all that loading, copying and wiring go by.
/// `Field` and `Action` are defined in describe.h, which the source of a `Describe` function includes.
class TypeInfo {
 public:
  /// See `Codec` for the types that a field can have.
  template <class Owner, class Value>
  void Field(std::string name, Value Owner::* member);

  /// A method with one parameter at most: a bool, int, float, enumeration, string, object or component.
  template <class Owner, class Return, class... Parameter>
  void Action(std::string name, Return (Owner::*method)(Parameter...));

  const FieldInfo* FindField(std::string_view name) const { return Lookup(_fields, name); }
  const ActionInfo* FindAction(std::string_view name) const { return Lookup(_actions, name); }

  Result<> SetField(void* owner, std::string_view name, std::string_view text, Object& origin) const;
  /// From a child element that is named after the field.
  Result<> SetRecord(void* owner, const XmlElement& element, Object& origin) const;
  /// From all attributes and children of `element`.
  Result<> SetFields(void* owner, const XmlElement& element, Object& origin) const;
  void CopyFields(void* from, void* to, const Counterparts& counterparts) const;

  std::unique_ptr<Component> (*create)() = nullptr;

 private:
  StringMap<FieldInfo> _fields;
  StringMap<ActionInfo> _actions;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = [] {
    TypeInfo type;
    if constexpr (std::is_base_of_v<Component, T>) {
      type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    T::Describe(type);
    return type;
  }();
  return info;
}

}  // namespace pitwall
