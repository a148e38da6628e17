#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/string_map.h"
#include "engine/input/named_input.h"
#include "engine/scene/component.h"
#include "framework/boot/upper_services.h"
#include "vr_input/input/input_supplier.h"

namespace pitwall::Zephron {
class Settings;
struct BuildProfile;
}  // namespace pitwall::Zephron
namespace pitwall::InputMapping {
class CustomController;
class InputManager;
class Player;
}  // namespace pitwall::InputMapping

namespace pitwall::Zephron::UniversalInput {

/// The action names that screens ask for.
struct UniversalInput {
  static constexpr std::string_view HORIZONTAL = "Horizontal";
  static constexpr std::string_view VERTICAL = "Vertical";
  static constexpr std::string_view SUBMIT = "Submit";
  static constexpr std::string_view BACK = "Back";
  static constexpr std::string_view CANCEL = "Cancel";
  static constexpr std::string_view CONTROLLER_DPAD_RIGHT = "Controller.DPad.Right";
  static constexpr std::string_view CONTROLLER_DPAD_UP = "Controller.DPad.Up";
  static constexpr std::string_view CONTROLLER_DPAD_LEFT = "Controller.DPad.Left";
  static constexpr std::string_view CONTROLLER_DPAD_DOWN = "Controller.DPad.Down";
  static constexpr std::string_view CONTROLLER_START = "Controller.Start";
  static constexpr std::string_view CONTROLLER_BACK = "Controller.Back";
  static constexpr std::string_view JOYSTICK_DPAD_RIGHT = "Joystick.DPad.Right";
  static constexpr std::string_view JOYSTICK_DPAD_UP = "Joystick.DPad.Up";
  static constexpr std::string_view JOYSTICK_DPAD_LEFT = "Joystick.DPad.Left";
  static constexpr std::string_view JOYSTICK_DPAD_DOWN = "Joystick.DPad.Down";
  static constexpr std::string_view JOYSTICK_LEFTSTICK_HORIZONTAL = "Joystick.LeftStick.Horizontal";
  static constexpr std::string_view JOYSTICK_LEFTSTICK_VERTICAL = "Joystick.LeftStick.Vertical";
  static constexpr std::string_view JOYSTICK_RIGHTSTICK_HORIZONTAL = "Joystick.RightStick.Horizontal";
  static constexpr std::string_view JOYSTICK_RIGHTSTICK_VERTICAL = "Joystick.RightStick.Vertical";
  static constexpr std::string_view JOYSTICK_LEFTTRIGGER = "Joystick.LeftTrigger";
  static constexpr std::string_view JOYSTICK_RIGHTTRIGGER = "Joystick.RightTrigger";
  static constexpr std::string_view JOYSTICK_X_BUTTON = "Joystick.X";
  static constexpr std::string_view JOYSTICK_Y_BUTTON = "Joystick.Y";
  static constexpr std::string_view JOYSTICK_B_BUTTON = "Joystick.B";
  static constexpr std::string_view JOYSTICK_A_BUTTON = "Joystick.A";
  static constexpr std::string_view JOYSTICK_LEFTBUMPER = "Joystick.LeftBump";
  static constexpr std::string_view JOYSTICK_RIGHTBUMPER = "Joystick.RightBump";
  static constexpr std::string_view REMOTE_ALTBUTTON = "Remote.AltButton";
};

/// The one input service: every screen asks it for axes and buttons by action name. On "[input]" below the boot
/// object; `ZpApi::Input()`.
/// Carries the action names too, as `ControlInput::BACK`.
class ControlInput : public Component, public InputService, public UniversalInput {
 public:
  /// The tag of the custom controller that the keyboard feeds.
  static constexpr std::string_view kFallbackTag = "Zephron_Fallback";

  static void Describe(TypeInfo& type);

  /// The live service, or null.
  static ControlInput* Instance();

  void SystemInit(Ref<Object> settingsObject);

  float GetAxis(std::string_view axis);
  bool GetButton(std::string_view button);
  bool GetButtonDown(std::string_view button);
  bool GetButtonUp(std::string_view button);
  bool WasControllerUsed();
  bool IsUsingInputMapper() override { return _inputMapperOn; }
  void UseStandardInputModule() override;
  /// While blocked, the keyboard no longer feeds the fallback controller, which keeps its last values.
  void BlockFallbackController(bool block) { _blockCustom = block; }

  std::string GetLabel(std::string_view labelTag) const;
  void SetLabel(std::string_view labelTag, std::string labelText);
  void ClearLabel(std::string_view labelTag);
  void ClearAllLabels() { labels.clear(); }

  /// Gives every interface of the loaded scene the framework's input module.
  void PatchEventSystems(bool alwaysUpdateModules);
  void PatchEventSystem(Object& eventSystem, bool alwaysUpdateModules);

  /// For tests, and for platforms that hand in their own input.
  void SetOverrideInput(std::unique_ptr<InputSupplier> supplier) { _overideInput = std::move(supplier); }
  int BackVRState() const { return _backVRstate; }

  StringMap<std::string> labels;

 private:
  enum class Query { Held, Down, Up };

  void OnCreate() override;
  void LateUpdate() override;
  Routine PatchAfterFirstFrame();

  void InitInputMapper();
  void CreateOverRideInputSupplier();
  void OnUpdateFallbackInput();
  bool Button(std::string_view button, Query query);

  Zephron::Settings* _settings = nullptr;
  const BuildProfile* _bp = nullptr;
  /// The mapper's player, while the mapper lives.
  InputMapping::Player* Player() const;

  Ref<Component> _manager;
  InputMapping::Player* _player = nullptr;
  InputMapping::CustomController* _controller = nullptr;
  bool _inputMapperOn = false;
  std::unique_ptr<InputSupplier> _overideInput;
  bool _blockCustom = false;
  int _backVRstate = 0;
  NamedInput _engineInput = NamedInput::Standard();
};

}  // namespace pitwall::Zephron::UniversalInput
