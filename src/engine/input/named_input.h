#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/core/string_map.h"
#include "engine/input/input.h"

namespace pitwall {

/// One thing that works a named axis or button: a key, a controller button, a stick or trigger, or the mouse.
struct InputSource {
  enum class Kind : std::uint8_t { Key, PadButton, PadAxis, MouseX, MouseY };

  Kind kind = Kind::Key;
  int code = 0;
  /// -1 for a source that pushes the axis the negative way.
  float sign = 1;

  /// "Escape", "pad:A", "pad:LeftX", "-pad:LeftY", "mouse:x"; a leading minus turns it around.
  static Result<InputSource> Parse(std::string_view text);
  float Value(const Input& input) const;
  /// Sticks and the mouse have none.
  Switch State(const Input& input) const;
};

/// Axes and buttons by name, each worked by any of its sources. An axis adds its sources up, between -1 and 1; a
/// button is held while any of them is, an axis counting once it is pushed halfway.
class NamedInput {
 public:
  struct Action {
    std::string name;
    std::vector<InputSource> sources;
  };

  /// A JSON object of names, each with a list of sources.
  static Result<NamedInput> Decode(std::string_view bytes, std::string_view path);
  /// The engine's own table: "Horizontal", "Vertical", "Submit", "Cancel", "Mouse X" and "Mouse Y".
  static NamedInput Standard();

  void Add(Action action) { _actions.insert_or_assign(action.name, std::move(action)); }
  bool Has(std::string_view name) const { return _actions.contains(name); }

  /// Unknown names answer 0 and never held.
  float GetAxis(const Input& input, std::string_view name) const;
  Switch GetButton(const Input& input, std::string_view name) const;

 private:
  StringMap<Action> _actions;
  /// Whether each axis counted as held, in the last two frames that asked: for its presses and releases.
  struct AxisMemory {
    std::int64_t frame = -1;
    bool before = false;
    bool now = false;
  };
  mutable StringMap<AxisMemory> _axes;
};

}  // namespace pitwall
