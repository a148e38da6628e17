/*
 * Runs a check that is set up in a scene: `OnCreate` or `Start` arms it, the derived
 * `CheckCondition` judges, and its answer comes back through `TriggerActivation`, which carries
 * out the action set for that outcome. `Arm` evaluates once and disarms, except in Continuous
 * mode, where `Update` evaluates until something disarms the check. `state` holds the last outcome
 * that was let through.
 */
#include "framework/checks/check_base.h"

#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "framework/boot/zp_api.h"

namespace pitwall::Zephron {
namespace {

void Act(CheckBase::ActivationType action, Object* object, const std::string& message) {
  using enum CheckBase::ActivationType;
  if ((action == Activate || action == Deactivate) && object) object->SetActive(action == Activate);
  if (action == SendMessage && object && !message.empty()) object->SendRequiredMessage(message);
  if (action == LoadScene && !message.empty()) Slot<Scenes>().Load(message);
  if (action == Quit) ZpApi::QuitApp();
}

}  // namespace

void CheckBase::Describe(TypeInfo& type) {
  type.Field("checkWhen", &CheckBase::checkWhen);
  type.Field("actionWhen", &CheckBase::actionWhen);
  type.Field("checkForActivation", &CheckBase::checkForActivation);
  type.Field("whenTrue", &CheckBase::whenTrue);
  type.Field("whenFalse", &CheckBase::whenFalse);
  type.Field("objectTrue", &CheckBase::objectTrue);
  type.Field("messageTrue", &CheckBase::messageTrue);
  type.Field("objectFalse", &CheckBase::objectFalse);
  type.Field("messageFalse", &CheckBase::messageFalse);
  type.Action("StopContinuous", &CheckBase::StopContinuous);
}

void CheckBase::OnCreate() {
  if (checkWhen == CheckWhen::Creation) Arm();
}

void CheckBase::Start() {
  if (checkWhen != CheckWhen::Creation) Arm();
}

void CheckBase::Update() { checkForActivation ? CheckCondition() : SetEnabled(false); }

void CheckBase::Arm() {
  // Unknown equals neither outcome, so the first answer after arming gets through even under
  // ValueChange.
  state = CheckState::Unknown;
  Init();
  checkForActivation = true;
  if (checkWhen == CheckWhen::Continuous) return;
  CheckCondition();
  StopContinuous();
}

void CheckBase::TriggerActivation(bool trueOrFalseTrigger) {
  const CheckState outcome = trueOrFalseTrigger ? CheckState::True : CheckState::False;
  if (!checkForActivation || (actionWhen == ActionWhen::ValueChange && outcome == state)) return;

  const ActivationType action = trueOrFalseTrigger ? whenTrue : whenFalse;
  trueOrFalseTrigger ? Act(action, objectTrue, messageTrue) : Act(action, objectFalse, messageFalse);
  // An outcome without an action does not use up OnlyOnce: with `whenFalse` None and `whenTrue`
  // Quit, false answers keep the check armed and the first true one disarms it.
  if (action != ActivationType::None && actionWhen == ActionWhen::OnlyOnce) StopContinuous();
  state = outcome;
}

}  // namespace pitwall::Zephron
