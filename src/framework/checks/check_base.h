#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pitwall::Zephron {

/// Tests one condition and acts on the outcome, all set up in a scene. A derived class supplies only the condition.
class CheckBase : public Component {
 public:
  enum class CheckWhen { SceneStart, Continuous, Creation };
  enum class ActionWhen { ValueChange, OnlyOnce, Continuous };
  enum class ActivationType { None, Activate, Deactivate, SendMessage, Quit, LoadScene };
  enum class CheckState { True, False, Unknown };

  static void Describe(TypeInfo& type);

  CheckWhen checkWhen = CheckWhen::SceneStart;
  ActionWhen actionWhen = ActionWhen::ValueChange;
  /// Whether the check is armed.
  bool checkForActivation = false;
  ActivationType whenTrue = ActivationType::None;
  ActivationType whenFalse = ActivationType::None;
  Ref<Object> objectTrue;
  /// The name of a message or of a scene.
  std::string messageTrue;
  Ref<Object> objectFalse;
  std::string messageFalse;
  CheckState state = CheckState::Unknown;

  void TriggerActivation(bool trueOrFalseTrigger);
  void StopContinuous() { checkForActivation = false; }
  bool IsContinuous() const { return checkForActivation; }

 protected:
  virtual void Init() {}
  /// Calls `TriggerActivation`, unless there is no answer yet.
  virtual void CheckCondition() {}

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void Arm();
};

}  // namespace pitwall::Zephron
