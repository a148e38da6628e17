/*
 * Turns member pointers into type-erased functions, through which files can set fields and call
 * actions by name. `Field` stores a copier and one of two parsers, for text or for an element.
 * `Action` stores a parser that makes an `Argument` from text and an invoker that unpacks it for
 * the method. `ParseArgument` and `WithArgument` have to agree on how each kind of parameter is
 * carried: a change to one needs the same change in the other.
 */
#pragma once

// Included by the source that defines a `Describe` function.

#include "engine/core/log.h"
#include "engine/core/xml.h"
#include "engine/scene/codec.h"

namespace pitwall {
namespace detail {

// For a component the address must be that of its `Component` base, which need not be where the
// `Owner` begins; the cast through the base adjusts it. For a record it is the address of the
// `Owner` itself.
template <class Owner>
Owner& OwnerAt(void* address) {
  if constexpr (std::is_base_of_v<Component, Owner>) {
    return static_cast<Owner&>(*static_cast<Component*>(address));
  } else {
    return *static_cast<Owner*>(address);
  }
}

template <class T>
concept RecordList = Record<typename T::value_type>;

/// The type behind a parameter's pointer or reference.
template <class Parameter>
using Plain = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<Parameter>>>;

template <class Parameter = void>
Result<Argument> ParseArgument(std::string_view text, Object& origin) {
  using Value = Plain<Parameter>;
  if constexpr (std::is_void_v<Value>) {
    if (!text.empty()) return Fail("the action takes no argument, but got \"{}\"", text);
    return Argument();
  } else if constexpr (std::is_base_of_v<Referable, Value>) {
    // Parsed only for its error, when the object lacks the needed component. The argument carries
    // the object, so the text is resolved once more below. Empty text passes here but fails there,
    // so an action's reference cannot be left out.
    PITWALL_TRY(Codec<Ref<Value>>::Parse(text, origin));
    const Result<Object*> object = ResolveReference(text, origin);
    PITWALL_TRY(object);
    return Argument(Ref<Object>(*object));
  } else if constexpr (std::is_convertible_v<std::string, Value>) {
    return Argument(std::string(text));
  } else {
    const Result<Value> value = Codec<Value>::Parse(text, origin);
    PITWALL_TRY(value);
    // `Argument` has no alternative for enums, so they travel as `int`.
    return Argument(static_cast<std::conditional_t<std::is_enum_v<Value>, int, Value>>(*value));
  }
}

/// Calls `use` with the argument as a `Parameter`, and says whether it is one.
template <class Parameter, class Use>
bool WithArgument(const Argument& argument, Use use) {
  using Value = Plain<Parameter>;
  if constexpr (std::is_base_of_v<Referable, Value>) {
    const auto* object = std::get_if<Ref<Object>>(&argument);
    // Refuses an argument of another kind and a reference that is empty or has expired.
    if (!object || !*object) return false;
    Value* value = nullptr;
    if constexpr (std::is_same_v<Value, Object>) {
      value = *object;
    } else {
      value = (*object)->Get<Value>();
    }
    if (!value) return false;
    if constexpr (std::is_pointer_v<Parameter>) {
      use(value);
    } else {
      use(*value);
    }
  } else {
    using Text = std::conditional_t<std::is_convertible_v<std::string, Value>, std::string, Value>;
    // The stored kind must match exactly, as nothing is converted: an `int` 2 is refused by a
    // method that takes a `float`. Enums are looked up as `int`, and text as `std::string`,
    // whatever string type the method takes.
    const auto* value = std::get_if<std::conditional_t<std::is_enum_v<Value>, int, Text>>(&argument);
    if (!value) return false;
    use(static_cast<Value>(*value));
  }
  return true;
}

}  // namespace detail

template <class Owner, class Value>
void TypeInfo::Field(std::string name, Value Owner::* member) {
  FieldInfo& field = _fields[std::move(name)];
  // `CopyValue` redirects references through `counterparts`, so that a copied object can refer to
  // the copies rather than the originals.
  field.copy = [member](void* from, void* to, const Counterparts& counterparts) {
    detail::OwnerAt<Owner>(to).*member = CopyValue(detail::OwnerAt<Owner>(from).*member, counterparts);
  };

  if constexpr (Record<Value>) {
    field.parseRecord = [member](void* owner, const XmlElement& element, Object& origin) {
      return TypeOf<Value>().SetFields(&(detail::OwnerAt<Owner>(owner).*member), element, origin);
    };
  } else if constexpr (detail::RecordList<Value>) {
    // Each element appends one record and fills it in place, so several elements build up the list
    // in their order in the file.
    field.parseRecord = [member](void* owner, const XmlElement& element, Object& origin) {
      auto& record = (detail::OwnerAt<Owner>(owner).*member).emplace_back();
      return TypeOf<typename Value::value_type>().SetFields(&record, element, origin);
    };
  } else {
    // The member is assigned only after the whole text has parsed; a bad value leaves the old one
    // standing.
    field.parse = [member](void* owner, std::string_view text, Object& origin) -> Result<> {
      Result<Value> value = Codec<Value>::Parse(text, origin);
      PITWALL_TRY(value);
      detail::OwnerAt<Owner>(owner).*member = *std::move(value);
      return {};
    };
  }
}

template <class Owner, class Return, class... Parameter>
void TypeInfo::Action(std::string name, Return (Owner::*method)(Parameter...)) {
  static_assert(sizeof...(Parameter) <= 1, "An action takes one argument at most");
  static_assert(!std::is_same_v<Return, Routine>, "An action starts its routine itself");

  ActionInfo& action = _actions[name];
  // For a method without parameters the pack is empty, and the default `void` selects the branch
  // that accepts only empty text.
  action.parseArgument = detail::ParseArgument<Parameter...>;
  action.invoke = [method, name](Component& receiver, [[maybe_unused]] const Argument& argument) {
    // The cast is not checked at run time, so `receiver` has to be an `Owner`. Whatever the method
    // returns is dropped.
    const auto call = std::bind_front(method, static_cast<Owner*>(&receiver));
    if constexpr (sizeof...(Parameter) == 0) {
      call();
    } else if (!detail::WithArgument<Parameter...>(argument, call)) {
      LogError("\"{}\" on \"{}\" got an argument that it cannot use", name, receiver.GetObject().name);
    }
  };
}

}  // namespace pitwall
