/*
 * Maps names to lists of input sources and works out their answers from the current `Input`.
 * `Decode` and `Standard` both build the table through `InputSource::Parse`; `GetAxis` then sums
 * the values of the sources, while `GetButton` joins their switches. Only `GetButton` keeps state
 * between frames, because sticks, triggers and the mouse report no presses.
 */
#include "engine/input/named_input.h"

#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/time.h"

namespace pitwall {
namespace {

constexpr float kHeldFrom = 0.5f;

// `text` is the source as it was written, so the error still shows the prefix and the minus that
// `name` has lost.
template <class Enum>
Result<int> Code(std::string_view name, std::string_view text) {
  if (const std::optional<Enum> value = ParseEnum<Enum>(name)) return static_cast<int>(*value);
  return Fail("unknown input source \"{}\"", text);
}

}  // namespace

Result<InputSource> InputSource::Parse(std::string_view text) {
  InputSource source;
  std::string_view name = text;
  // The minus has to go first, because the prefixes are looked for at the start of what is left:
  // "-pad:LeftX" gives a sign of -1, then the controller prefix, then the axis LeftX.
  if (name.starts_with('-')) {
    source.sign = -1;
    name.remove_prefix(1);
  }
  if (name.starts_with("mouse:")) {
    name.remove_prefix(6);
    if (!EqualsIgnoreCase(name, "x") && !EqualsIgnoreCase(name, "y")) return Fail("unknown input source \"{}\"", text);
    source.kind = EqualsIgnoreCase(name, "x") ? Kind::MouseX : Kind::MouseY;
    return source;
  }
  if (name.starts_with("pad:")) {
    name.remove_prefix(4);
    // Axes and buttons share one prefix. A name that is no axis is tried as a button, and only
    // that second failure is reported.
    if (Result<int> axis = Code<PadAxis>(name, text)) {
      source.kind = Kind::PadAxis;
      source.code = *axis;
      return source;
    }
    Result<int> button = Code<PadButton>(name, text);
    PITWALL_TRY(button);
    source.kind = Kind::PadButton;
    source.code = *button;
    return source;
  }
  Result<int> key = Code<Key>(name, text);
  PITWALL_TRY(key);
  source.code = *key;
  return source;
}

float InputSource::Value(const Input& input) const {
  switch (kind) {
    case Kind::Key:
      return input[static_cast<pitwall::Key>(code)].held ? sign : 0;
    case Kind::PadButton:
      return input[static_cast<pitwall::PadButton>(code)].held ? sign : 0;
    case Kind::PadAxis:
      return input[static_cast<PadAxis>(code)] * sign;
    case Kind::MouseX:
      // A finger's movement counts as 0, so dragging on a touch screen does not work a mouse axis.
      return input.GetPointer().touch ? 0 : input.GetPointer().movement.x * sign;
    case Kind::MouseY:
      // Up is positive, as on a stick.
      return input.GetPointer().touch ? 0 : -input.GetPointer().movement.y * sign;
  }
  return 0;
}

// The sign plays no part here: "-Left" is pressed and released just as "Left" is.
Switch InputSource::State(const Input& input) const {
  if (kind == Kind::Key) return input[static_cast<pitwall::Key>(code)];
  if (kind == Kind::PadButton) return input[static_cast<pitwall::PadButton>(code)];
  return {};
}

// The first bad entry fails the whole table. An empty list is accepted and gives an action that
// stays at 0.
Result<NamedInput> NamedInput::Decode(std::string_view bytes, std::string_view /*path*/) {
  Result<Json> json = ParseJson(bytes);
  PITWALL_TRY(json);
  if (!json->is_object()) return Fail("named input must be an object of names");
  NamedInput named;
  for (const auto& [name, sources] : json->items()) {
    if (!sources.is_array()) return Fail("\"{}\" must list its sources", name);
    Action action{name, {}};
    for (const Json& source : sources) {
      if (!source.is_string()) return Fail("a source of \"{}\" is not a text", name);
      Result<InputSource> parsed = InputSource::Parse(source.get<std::string>());
      PITWALL_TRY(parsed);
      action.sources.push_back(*parsed);
    }
    named.Add(std::move(action));
  }
  return named;
}

NamedInput NamedInput::Standard() {
  NamedInput named;
  const auto add = [&](std::string name, std::initializer_list<std::string_view> sources) {
    Action action{std::move(name), {}};
    // The result is used without a check, so each text in the table below has to parse.
    for (std::string_view source : sources) action.sources.push_back(*InputSource::Parse(source));
    named.Add(std::move(action));
  };
  add("Horizontal", {"Right", "-Left", "pad:DpRight", "-pad:DpLeft", "pad:LeftX"});
  add("Vertical", {"Up", "-Down", "pad:DpUp", "-pad:DpDown", "pad:LeftY"});
  add("Submit", {"Return", "Space", "pad:A"});
  add("Cancel", {"Escape", "pad:B"});
  add("Mouse X", {"mouse:x"});
  add("Mouse Y", {"mouse:y"});
  return named;
}

float NamedInput::GetAxis(const Input& input, std::string_view name) const {
  const Action* action = Lookup(_actions, name);
  if (!action) return 0;
  float sum = 0;
  for (const InputSource& source : action->sources) sum += source.Value(input);
  // Mouse movement is in pixels and often exceeds 1, so a single mouse source lifts the limit for
  // the whole action. Without one, Right held and the stick at 0.6 add up to 1.6, which is cut to
  // 1.
  const bool fromMouse = std::ranges::any_of(action->sources, [](const InputSource& source) {
    return source.kind == InputSource::Kind::MouseX || source.kind == InputSource::Kind::MouseY;
  });
  return fromMouse ? sum : std::clamp(sum, -1.0f, 1.0f);
}

Switch NamedInput::GetButton(const Input& input, std::string_view name) const {
  const Action* action = Lookup(_actions, name);
  if (!action) return {};
  Switch result;
  bool axisHeld = false;
  bool hasAxes = false;
  for (const InputSource& source : action->sources) {
    if (source.kind == InputSource::Kind::Key || source.kind == InputSource::Kind::PadButton) {
      result = result | source.State(input);
    } else {
      hasAxes = true;
      // Either direction counts: a stick at -0.5 holds the button just as one at 0.5 does.
      axisHeld |= std::abs(source.Value(input)) >= kHeldFrom;
    }
  }
  if (!hasAxes) return result;

  // An axis has no presses of its own: compare with the frame before.
  AxisMemory& memory = _axes[action->name];
  // Only the first call in a frame moves `now` to `before`. If a second one did so too, it would
  // compare the frame with itself and lose the press. Values of 0.2, 0.7, 0.7 and 0.1 in
  // successive frames give nothing, pressed, held and released.
  if (memory.frame != Time::Frame()) {
    memory.frame = Time::Frame();
    memory.before = std::exchange(memory.now, axisHeld);
  }
  const Switch axis{memory.now, memory.now && !memory.before, !memory.now && memory.before};
  return result | axis;
}

}  // namespace pitwall
