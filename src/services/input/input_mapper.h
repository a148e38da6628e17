#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/named_input.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace pitwall::InputMapping {

enum class ControllerKind { Keyboard, Joystick, Custom };

/// One device of a player: the keyboard, the controllers (all as one) or a controller that code works.
struct Controller {
  ControllerKind kind = ControllerKind::Keyboard;
  std::string name;
};

/// A controller whose buttons code sets by element id. Each element works actions, as a key would.
class CustomController : public Controller {
 public:
  struct Element {
    int id = 0;
    /// Action names; a leading minus pushes an axis the negative way.
    std::vector<std::string> actions;
  };

  std::string tag;

  void SetButtonValueById(int id, bool value);
  bool GetButtonById(int id) const;
  const std::vector<Element>& Elements() const { return _elements; }

  // For the manager
  void AddElement(Element element);
  /// Starts the frame's presses and releases.
  void BeginFrame();
  float Axis(std::string_view action) const;
  Switch Button(std::string_view action) const;
  bool AnyPressed() const;

 private:
  std::vector<Element> _elements;
  std::map<int, Switch> _buttons;
};

class InputManager;

/// What one player is doing, by action name, from all of their controllers.
class Player {
 public:
  int id = 0;

  float GetAxis(std::string_view action) const;
  bool GetButton(std::string_view action) const { return Button(action).held; }
  bool GetButtonDown(std::string_view action) const { return Button(action).pressed; }
  bool GetButtonUp(std::string_view action) const { return Button(action).released; }

  /// The controller that was worked last, or null before any was.
  const Controller* GetLastActiveController() const;
  CustomController* GetCustomControllerByTag(std::string_view tag) const;

 private:
  friend class InputManager;

  Switch Button(std::string_view action) const;

  InputManager* _manager = nullptr;
  Controller _keyboard{ControllerKind::Keyboard, "Keyboard"};
  Controller _joystick{ControllerKind::Joystick, "Controller"};
  NamedInput _keyboardMap;
  NamedInput _joystickMap;
  std::vector<std::unique_ptr<CustomController>> _custom;
  const Controller* _lastActive = nullptr;
};

/// Maps keys and controllers to named actions for the players, from the file `actions`. One lives in the boot scene;
/// controllers may come and go at any time.
class InputManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// The live one, or null.
  static InputManager* Instance();

  std::string actions = "input/actions.json";

  /// Each time the sources are read, before the actions are: code feeds its custom controllers here.
  Signal<> inputUpdated;

  /// Null for a player that the file does not have.
  Player* GetPlayer(int id);
  /// Reads the sources, once a frame; every query does it first.
  void Refresh();

 private:
  void OnCreate() override;
  void Update() override { Refresh(); }
  void LateUpdate() override { Refresh(); }

  Result<> Load();
  void NoteActiveController(Player& player);

  std::vector<std::unique_ptr<Player>> _players;
  std::int64_t _frame = -1;
  int _connectedPads = 0;
};

}  // namespace pitwall::InputMapping
