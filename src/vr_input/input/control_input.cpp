/*
 * Answers axis and button queries by action name from a chain of sources: an override supplier,
 * then Escape and the VR exit request for leaving, then the mapper's player, or the engine's named
 * input when there is no player. SystemInit supplies the build profile and finds the player; until
 * it has run, queries rest on the engine's input and patching does nothing. Apart from queries,
 * mapper updates copy keys into a fallback controller, LateUpdate tracks the VR exit request, and
 * each scene load patches the event system.
 */
#include "vr_input/input/control_input.h"

#include "engine/core/log.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"
#include "services/input/input_mapper.h"
#include "vr_input/input/universal_standalone_input_module.h"
#include "vr_input/vr/universal_vr_viewer.h"
#include "vr_input/vr/vr_system.h"

namespace pitwall::Zephron::UniversalInput {
namespace {

/// The object that stands for a scene's event system: the one the scene names so, else a new one.
constexpr std::string_view kEventSystemObject = "EventSystem";

// Null until boot is done, so callers check the result.
VRSystem* VR() { return ZpApi::IsInitDone() ? ZpApi::VR<VRSystem>() : nullptr; }

bool IsLeaveAction(std::string_view button) {
  return button == UniversalInput::BACK || button == UniversalInput::CANCEL;
}

}  // namespace

void ControlInput::Describe(TypeInfo& type) { type.Action("SystemInit", &ControlInput::SystemInit); }

ControlInput* ControlInput::Instance() { return ZpApi::Input<ControlInput>(); }

void ControlInput::OnCreate() {
  // The routine patches once without waiting for a scene to load; the signal patches again after
  // each later load.
  StartRoutine(PatchAfterFirstFrame());
  Slot<Scenes>().loaded.Connect(*this, [this](const std::string&) { PatchEventSystems(false); });
}

Routine ControlInput::PatchAfterFirstFrame() {
  co_await EndOfFrame();
  PatchEventSystems(false);
}

void ControlInput::SystemInit(Ref<Object> settingsObject) {
  _settings = settingsObject ? settingsObject->Get<Zephron::Settings>() : nullptr;
  // The profile is borrowed by address and has to stay alive while patching reads it. Without
  // settings it is null, and the mapper is still set up, fallback controller included.
  _bp = _settings ? &_settings->Profile() : nullptr;
  InitInputMapper();
  CreateOverRideInputSupplier();
}

void ControlInput::InitInputMapper() {
  InputMapping::InputManager* manager = InputMapping::InputManager::Instance();
  // The flag is raised again only at the end, so each early return leaves the mapper reported as
  // off.
  _inputMapperOn = false;
  if (_bp && _bp->disableInputMapper) return;
  if (!manager) {
    LogWarning("[zephron] No manager of the input mapper found: input through the mapper is disabled");
    return;
  }
  _manager = manager;
  _player = manager->GetPlayer(0);
  if (!_player) {
    LogError("[zephron] Player 0 of the input mapper is not available: input through the mapper is disabled");
    return;
  }
  if (!_bp || _bp->enableFallbackController) {
    // If no controller carries the tag, the keyboard is not connected, but the mapper still counts
    // as on.
    _controller = _player->GetCustomControllerByTag(kFallbackTag);
    if (_controller) manager->inputUpdated.Connect(*this, &ControlInput::OnUpdateFallbackInput);
  }
  _inputMapperOn = true;
}

void ControlInput::CreateOverRideInputSupplier() {
  if (_bp && _bp->vr == VRRuntime::Daydream) _overideInput = std::make_unique<DaydreamInputSupplier>();
}

// The player is a raw pointer got from the manager, so it is handed out only while the reference
// to the manager holds.
InputMapping::Player* ControlInput::Player() const { return _manager ? _player : nullptr; }

void ControlInput::OnUpdateFallbackInput() {
  if (_blockCustom || !_controller) return;
  const Input& input = Slot<Input>();
  // The numbers are button ids of the tagged controller and have to match its definition. Each is
  // written whether held or not, so that a release is passed on too.
  _controller->SetButtonValueById(0, input[Key::Down].held);
  _controller->SetButtonValueById(1, input[Key::Up].held);
  _controller->SetButtonValueById(2, input[Key::Left].held);
  _controller->SetButtonValueById(3, input[Key::Right].held);
  _controller->SetButtonValueById(4, input[PadButton::A].held || input[Key::Space].held || input[Key::Return].held);
  _controller->SetButtonValueById(6, input[Key::F2].held);
}

// Queries

float ControlInput::GetAxis(std::string_view axis) {
  if (_overideInput && _overideInput->IsActive()) {
    // Zero counts as no answer: the mapper or the engine is asked next, unless the supplier is
    // exclusive.
    if (const float value = _overideInput->GetAxis(axis); value != 0) return value;
    if (_overideInput->IsExclusive()) return 0;
  }
  InputMapping::Player* player = Player();
  return player ? player->GetAxis(axis) : _engineInput.GetAxis(Slot<Input>(), axis);
}

bool ControlInput::GetButton(std::string_view button) { return Button(button, Query::Held); }

bool ControlInput::GetButtonDown(std::string_view button) { return Button(button, Query::Down); }

bool ControlInput::GetButtonUp(std::string_view button) { return Button(button, Query::Up); }

// Tries the sources in order until one says yes. A no falls through to the next, except from an
// exclusive supplier.
bool ControlInput::Button(std::string_view button, Query query) {
  const auto pick = [query](const Switch& state) {
    return query == Query::Held ? state.held : query == Query::Down ? state.pressed : state.released;
  };
  if (_overideInput && _overideInput->IsActive()) {
    const bool answer = query == Query::Held   ? _overideInput->GetButton(button)
                        : query == Query::Down ? _overideInput->GetButtonDown(button)
                                               : _overideInput->GetButtonUp(button);
    if (answer) return true;
    if (_overideInput->IsExclusive()) return false;
  }
  // Escape is read past the mapper, so it works as BACK and CANCEL even when the mapper has no
  // binding for it.
  if (IsLeaveAction(button) && pick(Slot<Input>()[Key::Escape])) return true;
  if (button == BACK) {
    VRSystem* vr = VR();
    if (query == Query::Held && vr && vr->IsRequestingExit()) return true;
    if (query == Query::Down && _backVRstate == 1) return true;
    if (query == Query::Up && _backVRstate == -1) return true;
  }
  InputMapping::Player* player = Player();
  if (!player) return pick(_engineInput.GetButton(Slot<Input>(), button));
  return query == Query::Held   ? player->GetButton(button)
         : query == Query::Down ? player->GetButtonDown(button)
                                : player->GetButtonUp(button);
}

bool ControlInput::WasControllerUsed() {
  // Only the mapper is asked, so without a player the answer is false even if the engine's input
  // saw a gamepad.
  const InputMapping::Player* player = Player();
  return player && player->GetLastActiveController() != nullptr;
}

void ControlInput::LateUpdate() {
  VRSystem* vr = VR();
  if (!UniversalVRViewer::_instance || !vr) {
    // Losing the viewer or the VR system resets the state, so no press or release from VR stays
    // pending.
    _backVRstate = 0;
    return;
  }
  const bool requesting = vr->IsRequestingExit();
  // The -1 that marks a release lasts for one update and then falls back to 0, whatever the
  // request says by then.
  if (_backVRstate == -1) {
    _backVRstate = 0;
  } else if (_backVRstate == 0) {
    _backVRstate = requesting ? 1 : 0;
  } else {
    _backVRstate = requesting ? 1 : -1;
  }
}

// Labels

std::string ControlInput::GetLabel(std::string_view labelTag) const {
  // An unknown tag gives an empty string, which a caller cannot tell from a label set to one.
  const std::string* label = Lookup(labels, labelTag);
  return label ? *label : std::string();
}

void ControlInput::SetLabel(std::string_view labelTag, std::string labelText) {
  labels.insert_or_assign(std::string(labelTag), std::move(labelText));
}

void ControlInput::ClearLabel(std::string_view labelTag) {
  if (const auto found = labels.find(labelTag); found != labels.end()) labels.erase(found);
}

// The interface's input module

void ControlInput::PatchEventSystems(bool alwaysUpdateModules) {
  if (!_inputMapperOn || !_bp || !_bp->autoPatchEventSystem) return;
  Object* eventSystem = Slot<World>().FindObject(kEventSystemObject);
  if (!eventSystem) eventSystem = &Object::Create(std::string(kEventSystemObject));
  PatchEventSystem(*eventSystem, alwaysUpdateModules);
}

// Needs a profile: _bp is read here without a check, which PatchEventSystems makes beforehand.
void ControlInput::PatchEventSystem(Object& eventSystem, bool /*alwaysUpdateModules*/) {
  // The engine's standard module gives way by itself to a live module of ours.
  VRSystem* vr = VR();
  if (_bp->vr == VRRuntime::Daydream && vr && vr->IsSystemControllerConnected()) return;
  // A module that is already there, for example one turned off by UseStandardInputModule, is only
  // switched back on and keeps its settings.
  if (auto* module = eventSystem.Get<UniversalStandaloneInputModule>()) {
    if (!module->IsEnabled()) module->SetEnabled(true);
    return;
  }
  auto& module = eventSystem.Add<UniversalStandaloneInputModule>();
  module.moveOneElementPerAxisPress = true;
  module.GazeTimeInSeconds = _bp->gazeTime;
  using Mode = UniversalStandaloneInputModule::GazeMode;
  // Without timed gaze the mode is Click, and gazeSelectDisabledOnController has no effect.
  module.mode = !_bp->gazeTimedSelect                 ? Mode::Click
                : _bp->gazeSelectDisabledOnController ? Mode::GazeIfNoController
                                                      : Mode::Gaze;
}

void ControlInput::UseStandardInputModule() {
  // Walks a copy of the list, so changes to the world's own list cannot disturb the loop. The
  // modules are disabled, not removed, so a later patch can enable them again.
  for (Component* module : std::vector(Slot<World>().All<UniversalStandaloneInputModule>())) module->SetEnabled(false);
}

}  // namespace pitwall::Zephron::UniversalInput
