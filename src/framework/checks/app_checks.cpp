/*
 * Answers yes-or-no questions about the input, the run, the device and the services, one small
 * class to a question. Each CheckCondition reads the current state and hands the answer to
 * TriggerActivation; some hand over nothing while they have no answer.
 */
#include "framework/checks/app_checks.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "framework/boot/zp_api.h"
#include "framework/play/play.h"
#include "framework/settings/settings.h"

namespace pitwall::Zephron {

void BackButtonCheck::CheckCondition() { TriggerActivation(Slot<Input>()[Key::Escape].released); }

void BuildFlagCheck::Describe(TypeInfo& type) {
  CheckBase::Describe(type);
  type.Field("buildFlagName", &BuildFlagCheck::buildFlagName);
}

void BuildFlagCheck::CheckCondition() { TriggerActivation(ZpApi::Settings()->HasBuildFlag(buildFlagName)); }

void DidShowStartMessageCheck::CheckCondition() { TriggerActivation(ZpApi::DidShowStartMessage()); }

void IsFirstSessionCheck::CheckCondition() {
  // On a second run the stored count is still 1 until UpdateSessionData raises it, which would
  // pass for a first session, so there is no answer before the start-up is done.
  if (ZpApi::IsInitDone()) TriggerActivation(ZpApi::IsFirstSession());
}

void IsUpdateSessionCheck::CheckCondition() {
  if (ZpApi::IsInitDone()) TriggerActivation(ZpApi::IsUpdateSession());
}

void IsActiveCheck::Describe(TypeInfo& type) {
  CheckBase::Describe(type);
  type.Field("objectToCheck", &IsActiveCheck::objectToCheck);
}

void IsActiveCheck::CheckCondition() {
  // An empty reference gives no answer at all, which is not the same as "inactive".
  if (objectToCheck) TriggerActivation(objectToCheck->IsActive());
}

void PlatformCheck::Describe(TypeInfo& type) {
  CheckBase::Describe(type);
  type.Field("iOS", &PlatformCheck::iOS);
  type.Field("tvOS", &PlatformCheck::tvOS);
  type.Field("Android", &PlatformCheck::Android);
  type.Field("AndroidTV", &PlatformCheck::AndroidTV);
  type.Field("Windows", &PlatformCheck::Windows);
}

void PlatformCheck::CheckCondition() {
  // AndroidTV goes first: when set, the answer is whether the device is a TV, whatever Android
  // says. Otherwise the value of Android is itself the answer.
  TriggerActivation(AndroidTV ? Settings::GetDeviceTypeHelper() == DeviceType::TV : Android);
}

void PlayServiceAvailableCheck::CheckCondition() { TriggerActivation(ZpApi::Play()->IsAvailable()); }

void PlayServiceSignedInCheck::CheckCondition() { TriggerActivation(ZpApi::Play()->IsSignedIn()); }

}  // namespace pitwall::Zephron
