/*
 * Answers action queries by combining a keyboard map, a joystick map and custom controllers that
 * code works. Load builds all three from one JSON file into a single Player, which points back to
 * its manager. The player's queries for axes, buttons and the last active controller first call
 * Refresh, which does its work once a frame: it clears the custom controllers' old presses and
 * releases, lets listeners set their buttons, then notes which device was used. The sources are
 * thus read at the first query or update of a frame, whichever comes first.
 */
#include "services/input/input_mapper.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace pitwall::InputMapping {
namespace {

/// "-Vertical" is the action "Vertical", pushed the negative way.
std::pair<std::string_view, float> Aim(std::string_view action) {
  if (action.starts_with('-')) return {action.substr(1), -1.0f};
  return {action, 1.0f};
}

// Regroups the actions for one device: for "keyboard", {"Jump": {"keyboard": K, "joystick": J}}
// becomes {"Jump": K}. Actions that do not mention the device are left out.
Result<NamedInput> MapOf(const Json& actions, std::string_view device) {
  Json table = Json::object();
  for (const auto& [name, devices] : actions.items()) {
    if (!devices.is_object()) return Fail("action \"{}\" must be an object of devices", name);
    if (devices.contains(device)) table[name] = devices[device];
  }
  return NamedInput::Decode(table.dump(), device);
}

}  // namespace

// Custom controllers

void CustomController::SetButtonValueById(int id, bool value) { _buttons[id].Set(value); }

bool CustomController::GetButtonById(int id) const {
  const Switch* button = Lookup(_buttons, id);
  return button && button->held;
}

void CustomController::AddElement(Element element) {
  // Creates a released switch for the element, so that Button can use at() on every element's id
  // without throwing.
  _buttons[element.id];
  _elements.push_back(std::move(element));
}

void CustomController::BeginFrame() {
  // Keeps only the held state. A press or release thus lasts until the next frame's refresh.
  for (auto& [id, button] : _buttons) button = {button.held, false, false};
}

float CustomController::Axis(std::string_view action) const {
  float sum = 0;
  for (const Element& element : _elements) {
    for (const std::string& worked : element.actions) {
      const auto [name, sign] = Aim(worked);
      // Held elements add up: "Steer" and "-Steer" together give 0, while two of "Steer" give 2,
      // which Player::GetAxis clamps.
      if (name == action && GetButtonById(element.id)) sum += sign;
    }
  }
  return sum;
}

Switch CustomController::Button(std::string_view action) const {
  Switch result;
  for (const Element& element : _elements) {
    for (const std::string& worked : element.actions) {
      // The sign is ignored, so an element that works "-Steer" also counts as the button "Steer".
      if (Aim(worked).first == action) result = result | _buttons.at(element.id);
    }
  }
  return result;
}

bool CustomController::AnyPressed() const {
  return std::ranges::any_of(_buttons, [](const auto& entry) { return entry.second.pressed; });
}

// Players

float Player::GetAxis(std::string_view action) const {
  if (_manager) _manager->Refresh();
  const Input& input = Slot<Input>();
  float sum = _keyboardMap.GetAxis(input, action) + _joystickMap.GetAxis(input, action);
  for (const auto& custom : _custom) sum += custom->Axis(action);
  // Sources can exceed the range together: a key at 1 and a stick at 0.5 sum to 1.5, which is
  // returned as 1.
  return std::clamp(sum, -1.0f, 1.0f);
}

Switch Player::Button(std::string_view action) const {
  if (_manager) _manager->Refresh();
  const Input& input = Slot<Input>();
  Switch result = _keyboardMap.GetButton(input, action) | _joystickMap.GetButton(input, action);
  for (const auto& custom : _custom) result = result | custom->Button(action);
  return result;
}

const Controller* Player::GetLastActiveController() const {
  if (_manager) _manager->Refresh();
  return _lastActive;
}

CustomController* Player::GetCustomControllerByTag(std::string_view tag) const {
  for (const auto& custom : _custom) {
    if (custom->tag == tag) return custom.get();
  }
  return nullptr;
}

// The manager

void InputManager::Describe(TypeInfo& type) { type.Field("actions", &InputManager::actions); }

InputManager* InputManager::Instance() { return Find<InputManager>(); }

void InputManager::OnCreate() {
  if (Result<> loaded = Load(); !loaded) LogError("Input actions {}: {}", actions, loaded.error().message);
}

Result<> InputManager::Load() {
  Result<Json> file = Slot<Resources>().ReadJson(actions);
  PITWALL_TRY(file);
  // A missing "actions" member becomes null here and fails the check below.
  const Json& table = (*file)["actions"];
  if (!table.is_object()) return Fail("\"actions\" must be an object of action names");
  Result<NamedInput> keyboard = MapOf(table, "keyboard");
  PITWALL_TRY(keyboard);
  Result<NamedInput> joystick = MapOf(table, "joystick");
  PITWALL_TRY(joystick);

  // The player is built aside and replaces the old ones only at the end, so a failed return leaves
  // _players as it was.
  auto player = std::make_unique<Player>();
  player->_manager = this;
  player->_keyboardMap = *std::move(keyboard);
  player->_joystickMap = *std::move(joystick);
  const Json controllers = file->value("customControllers", Json::array());
  for (const Json& entry : controllers) {
    auto custom = std::make_unique<CustomController>();
    custom->kind = ControllerKind::Custom;
    custom->tag = entry.value("tag", "");
    custom->name = entry.value("name", custom->tag);
    // Needs a name of its own: items() only refers to the object, and a temporary would be gone
    // before the loop ran.
    const Json elements = entry.value("elements", Json::object());
    for (const auto& [id, worked] : elements.items()) {
      const std::optional<int> number = ParseNumber<int>(id);
      if (!number || !worked.is_array()) return Fail("element \"{}\" of \"{}\" is malformed", id, custom->tag);
      custom->AddElement({*number, worked.get<std::vector<std::string>>()});
    }
    player->_custom.push_back(std::move(custom));
  }
  _players.clear();
  _players.push_back(std::move(player));
  return {};
}

Player* InputManager::GetPlayer(int id) {
  for (const auto& player : _players) {
    if (player->id == id) return player.get();
  }
  return nullptr;
}

void InputManager::Refresh() {
  if (_frame == Time::Frame()) return;
  // Set before the signal is emitted, so that a listener that queries an action returns at once
  // from the nested Refresh instead of recursing.
  _frame = Time::Frame();

  const int pads = Slot<Input>().ConnectedPads();
  // The joystick is forgotten only when the last pad goes: from 2 to 1 it stays the active
  // controller, from 1 to 0 it does not.
  if (pads != std::exchange(_connectedPads, pads)) {
    LogInfo("Input: {} controller(s) connected", pads);
    for (const auto& player : _players) {
      if (pads == 0 && player->_lastActive == &player->_joystick) player->_lastActive = nullptr;
    }
  }
  for (const auto& player : _players) {
    for (const auto& custom : player->_custom) custom->BeginFrame();
  }
  // Must come after BeginFrame, which would wipe the presses set here, and before
  // NoteActiveController, which looks for them.
  inputUpdated.Emit();
  for (const auto& player : _players) NoteActiveController(*player);
}

void InputManager::NoteActiveController(Player& player) {
  const Input& input = Slot<Input>();
  // Walks an enum by index until its name table ends or holds an empty name, and stops at the
  // first control pressed this frame.
  const auto any = [&]<class Enum>(Enum) {
    for (std::size_t i = 0; i < kEnumNames<Enum>.size() && !kEnumNames<Enum>[i].empty(); ++i) {
      if (input[static_cast<Enum>(i)].pressed) return true;
    }
    return false;
  };
  // Later checks overwrite earlier ones, so with a key and a pad button pressed in the same frame
  // the joystick wins.
  if (any(Key{})) player._lastActive = &player._keyboard;
  for (const auto& custom : player._custom) {
    if (custom->AnyPressed()) player._lastActive = custom.get();
  }
  bool stick = false;
  for (const PadAxis axis : {PadAxis::LeftX, PadAxis::LeftY, PadAxis::RightX, PadAxis::RightY}) {
    // Either direction counts: -0.6 does, 0.4 does not. A stick held over counts again every
    // frame, a button only when it goes down.
    stick |= std::abs(input[axis]) >= 0.5f;
  }
  if (any(PadButton{}) || stick) player._lastActive = &player._joystick;
}

}  // namespace pitwall::InputMapping
