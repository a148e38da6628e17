/*
 * Turns the text of an event field into a list of calls and runs them when the event fires.
 * Parsing resolves targets, actions and arguments once, so a wrong name fails there and Invoke has
 * no text left to parse. Both steps use the same lookup for the component that has an action, with
 * the object's own SetActive as the fallback. A copied event has its references moved to the
 * copied objects.
 */
#include "engine/scene/event.h"

#include "engine/scene/describe.h"

namespace pitwall {
namespace {

/// The one action that objects have themselves.
constexpr std::string_view kSetActive = "SetActive";

// The first component with the action wins, so one that has its own "SetActive" takes precedence
// over the object's.
Component* Receiver(const Object& target, std::string_view action) {
  for (const auto& component : target.Components()) {
    if (component->Type().FindAction(action)) return component.get();
  }
  return nullptr;
}

/// "#^" is the nearest object around `origin` that has the action, whatever it is called.
Result<Object*> ResolveTarget(std::string_view text, std::string_view action, Object& origin) {
  if (text != "#^") return ResolveReference(text, origin);
  // Starts at the parent, so `origin` itself does not match.
  for (Object* around = origin.Parent(); around; around = around->Parent()) {
    if (Receiver(*around, action)) return around;
  }
  return Fail("no object around this one has the action \"{}\"", action);
}

}  // namespace

Result<Event> Event::Parse(std::string_view text, Object& origin) {
  Event event;
  for (const std::string_view piece : Split(text, ';')) {
    if (Trim(piece).empty()) continue;
    Result<Call> call = ParseCall(Trim(piece), origin);
    PITWALL_TRY(call);
    event._calls.push_back(*std::move(call));
  }
  return event;
}

Result<Event::Call> Event::ParseCall(std::string_view text, Object& origin) {
  const std::size_t open = text.find('(');
  // In "#drivers.FireOpen(#driver)" `open` is 17 and `dot` is 8. Searching back from the
  // parenthesis ignores dots in the argument.
  const std::size_t dot = text.rfind('.', open);
  if (open == text.npos || dot == text.npos || !text.ends_with(')')) {
    return Fail("expected #object.Action(argument), not \"{}\"", text);
  }
  const std::string_view action = text.substr(dot + 1, open - dot - 1);
  const Result<Object*> target = ResolveTarget(text.substr(0, dot), action, origin);
  PITWALL_TRY(target);

  const Component* receiver = Receiver(**target, action);
  if (!receiver && action != kSetActive) return Fail("\"{}\" has no action \"{}\"", (*target)->name, action);

  const auto parse = receiver ? receiver->Type().FindAction(action)->parseArgument : detail::ParseArgument<bool>;
  Result<Argument> argument = parse(Trim(text.substr(open + 1, text.size() - open - 2)), origin);
  PITWALL_TRY(argument);
  return Call{*target, std::string(action), *std::move(argument)};
}

void Event::Invoke() {
  for (const Call& call : _calls) {
    // A destroyed target reads as null; its call is skipped and the rest still run.
    if (!call.target) continue;
    if (Component* receiver = Receiver(*call.target, call.action)) {
      receiver->Type().FindAction(call.action)->invoke(*receiver, call.argument);
    } else if (call.action == kSetActive) {
      call.target->SetActive(std::get<bool>(call.argument));
    }
  }
  Emit();
}

Event Event::CopyFor(const Counterparts& counterparts) const {
  Event copy;
  copy._calls = _calls;
  for (Call& call : copy._calls) {
    call.target = counterparts.Of(call.target.Get());
    // An argument can refer to an object too, and would otherwise keep pointing into the original.
    if (auto* object = std::get_if<Ref<Object>>(&call.argument)) *object = counterparts.Of(object->Get());
  }
  return copy;
}

}  // namespace pitwall
