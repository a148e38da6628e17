/*
 * Runs an ad cube placeholder from enable to release. OnEnable picks a provider and asks it to
 * build; the provider answers through eventHandler, where CubeReady supplies cubeInstance. From
 * then on HasCube is true, and Update and OnApplicationPause pass moves, VR switches and pauses to
 * the provider. Once a cube exists, a destroy event, an error or a disable ends in
 * ReleaseProvider, which drops provider and cube together. Events go through Raise, first to code
 * listeners and then to the scene.
 */
#include "ads/surfaces/in_scene_ad_cube.h"

#include "ads/vr_state.h"
#include "engine/scene/component_types.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "framework/analytics/analytics.h"

namespace pitwall::Zephron {
namespace {

/// The input layer's component that lets touch and mouse act as gaze, found by name: it belongs to a higher floor.
constexpr std::string_view kTouchAsGaze = "TouchMouseAsGaze";

struct CubeProviders {
  std::vector<std::shared_ptr<InSceneAdCube::Provider>> providers;
};

const TypeInfo* TouchAsGazeType() {
  const ComponentTypes::Entry* entry = Slot<ComponentTypes>().Find(kTouchAsGaze);
  return entry ? entry->type : nullptr;
}

Component* TouchAsGazeOn(const Object& object, const TypeInfo& type) {
  for (const auto& component : object.Components()) {
    if (&component->Type() == &type) return component.get();
  }
  return nullptr;
}

}  // namespace

void InSceneAdCube::Describe(TypeInfo& type) {
  type.Field("allowExpandableCube", &InSceneAdCube::allowExpandableCube);
  type.Field("expandActivation", &InSceneAdCube::expandActivation);
  type.Field("rewarded", &InSceneAdCube::rewarded);
  type.Field("showWhileLoading", &InSceneAdCube::showWhileLoading);
  type.Field("hideWhileExpanded", &InSceneAdCube::hideWhileExpanded);
  type.Field("audioMuteWhileExpanded", &InSceneAdCube::audioMuteWhileExpanded);
  type.Field("OnLoaded", &InSceneAdCube::OnLoaded);
  type.Field("OnFailed", &InSceneAdCube::OnFailed);
  type.Field("OnExpand", &InSceneAdCube::OnExpand);
  type.Field("OnClose", &InSceneAdCube::OnClose);
  type.Field("OnReward", &InSceneAdCube::OnReward);
  type.Field("OnDestroy", &InSceneAdCube::OnDestroy);
}

std::vector<std::shared_ptr<InSceneAdCube::Provider>>& InSceneAdCube::Providers() {
  return Slot<CubeProviders>().providers;
}

void InSceneAdCube::OnCreate() {
  // An object that only the scene editor needs.
  if (const auto& children = GetObject().Children(); !children.empty() && children[0]->name == "dummy")
    children[0]->Destroy();
}

void InSceneAdCube::RememberPose() {
  _position = GetObject().Position();
  _rotation = GetObject().Rotation();
}

void InSceneAdCube::OnEnable() {
  RememberPose();
  CreateProvider();
}

std::shared_ptr<InSceneAdCube::Provider> InSceneAdCube::FindProvider() {
  // Walks a copy of the list, so a provider may register or remove others from within CanCreate
  // without upsetting the loop.
  for (const std::shared_ptr<Provider>& provider : std::vector(Providers())) {
    if (provider->CanCreate(*this)) return provider;
  }
  return nullptr;
}

void InSceneAdCube::CreateProvider() {
  // Keeps a second enable from building again while a provider is still assigned.
  if (currentProvider) return;
  currentProvider = FindProvider();
  if (!currentProvider) {
    _showWhileLoading(false);
    Raise(OnFailedEvent, OnFailed);
    return;
  }
  // Update compares against the pose and VR state taken here, so a change before this point causes
  // no Refresh.
  RememberPose();
  _vrOnAtCreation = IsVROn();
  currentProvider->Create(*this,
                          Bind([this](Object& g, Internal::CubeEventType eventType) { eventHandler(g, eventType); }));
  _showWhileLoading(true);
  EnableNonVRInput(!_vrOnAtCreation);
}

void InSceneAdCube::Raise(Signal<InSceneAdCube&>& callbacks, Event& sceneEvent) {
  if (callbacks.HasListeners()) callbacks.Emit(*this);
  sceneEvent.Invoke();
}

void InSceneAdCube::eventHandler(Object& g, Internal::CubeEventType eventType) {
  using enum Internal::CubeEventType;
  switch (eventType) {
    case CubeReady:
      _showWhileLoading(false);
      cubeInstance = &g;
      if (Analytics* analytics = ZpApi::Analytics())
        analytics->TrackAdImpression(currentProvider ? currentProvider->GetProviderName() : "",
                                     AdImpressionType::InScene, true);
      return Raise(OnLoadedEvent, OnLoaded);
    case Expand:
      _expanded(true);
      return Raise(OnExpandEvent, OnExpand);
    case Close:
      _expanded(false);
      return Raise(OnCloseEvent, OnClose);
    case RewardCompleted:
      return Raise(OnRewardCompletedEvent, OnReward);
    case Destroy:
      // Listeners are told first, while the provider and cube are still held; ReleaseProvider then
      // clears both.
      Raise(OnDestroyEvent, OnDestroy);
      return ReleaseProvider();
    case Error:
    case ErrorNoFill:
      // Done here because ReleaseProvider returns at once when no cube was built, which would
      // leave the loading objects on.
      _showWhileLoading(false);
      Raise(OnFailedEvent, OnFailed);
      return ReleaseProvider();
  }
}

// Sets each object and source outright and keeps no earlier state: after a close, an object is
// active and a source unmuted whatever they were before. Empty references are skipped.
void InSceneAdCube::_expanded(bool e) {
  for (const Ref<Object>& object : hideWhileExpanded) {
    if (object) object->SetActive(!e);
  }
  for (const Ref<AudioSource>& source : audioMuteWhileExpanded) {
    if (source) source->mute = e;
  }
}

void InSceneAdCube::_showWhileLoading(bool l) {
  for (const Ref<Object>& object : showWhileLoading) {
    if (object) object->SetActive(l);
  }
}

void InSceneAdCube::ReleaseProvider() {
  // A provider that fails before its cube is built stays assigned: there is nothing to release.
  if (!HasCube()) return;
  // Release needs both references, so they are cleared after it.
  currentProvider->Release(*this, *cubeInstance);
  currentProvider = nullptr;
  cubeInstance = nullptr;
  _showWhileLoading(false);
  // The cube may go while it is expanded, so the hidden objects and muted sources are restored
  // here as well.
  _expanded(false);
}

void InSceneAdCube::Update() {
  // The stored pose is renewed after each difference, so a cube at rest causes no Refresh; a move
  // and a VR switch seen in the same update cause two.
  if (GetObject().Position() != _position || GetObject().Rotation() != _rotation) {
    if (HasCube()) currentProvider->Refresh(*this, *cubeInstance);
    RememberPose();
  }
  if (const bool vr = IsVROn(); vr != _vrOnAtCreation) {
    if (HasCube()) currentProvider->Refresh(*this, *cubeInstance);
    _vrOnAtCreation = vr;
    EnableNonVRInput(!vr);
  }
}

void InSceneAdCube::OnApplicationPause(bool paused) {
  if (HasCube()) return currentProvider->Pause(*this, *cubeInstance, paused);
  // A resume tries again when no provider took the placeholder; if still none does, the failure
  // events are raised once more.
  if (!paused && !currentProvider) CreateProvider();
}

void InSceneAdCube::OnDisable() { ReleaseProvider(); }

void InSceneAdCube::EnableNonVRInput(bool enable) {
  const TypeInfo* type = TouchAsGazeType();
  if (!type) return;
  // Always the placeholder's own object: the one added here is the one that a switch to VR turns off.
  if (Component* own = TouchAsGazeOn(GetObject(), *type)) return own->SetEnabled(enable);
  if (!enable) return;
  // One live component anywhere in the world is enough, so another is added only when none is
  // found.
  for (const Component* other : Slot<World>().All<Component>()) {
    if (&other->Type() == type && other->IsLive()) return;
  }
  GetObject().Add(*type);
}

}  // namespace pitwall::Zephron
