#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/scene/event.h"
#include "engine/scene/signal.h"

namespace pitwall::Zephron {

class InSceneAdCube;

namespace Internal {

enum class CubeEventType {
  CubeReady = 0,
  Expand = 1,
  Close = 2,
  RewardCompleted = 3,
  Destroy = 4,
  Error = 100,
  ErrorNoFill = 101
};
enum class CubeExpandMode { UserInteraction, AutoExpand };

/// Builds 3D ad cubes for one in-scene ad service. A provider registers itself with `InSceneAdCube::Providers()`.
class IInSceneCubeProvider {
 public:
  using EventCallback = std::function<void(Object& cube, CubeEventType eventType)>;

  virtual ~IInSceneCubeProvider() = default;
  virtual bool CanCreate(InSceneAdCube& sceneCubeReference) = 0;
  /// Builds the cube at the placeholder's pose, and reports what happens to it through `eventCallbacks`.
  virtual void Create(InSceneAdCube& sceneCubeReference, EventCallback eventCallbacks) = 0;
  /// The placeholder moved, or VR was switched.
  virtual void Refresh(InSceneAdCube& sceneCubeReference, Object& cubeInstance) = 0;
  virtual void Pause(InSceneAdCube& sceneCubeReference, Object& cubeInstance, bool pause) = 0;
  virtual void Release(InSceneAdCube& sceneCubeReference, Object& cubeInstance) = 0;
  virtual std::string GetProviderName() = 0;
};

}  // namespace Internal

/// A placeholder for a 3D ad cube. It hands the cube to the first registered provider that takes it, keeps that
/// provider informed of moves, VR switches and pauses, and turns its events into scene events. No provider comes
/// with the game, so every cube reports failure when it is enabled.
class InSceneAdCube : public Component {
 public:
  using Provider = Internal::IInSceneCubeProvider;

  static void Describe(TypeInfo& type);
  /// The registered providers, asked in order. Process-wide.
  static std::vector<std::shared_ptr<Provider>>& Providers();

  bool allowExpandableCube = true;
  Internal::CubeExpandMode expandActivation = Internal::CubeExpandMode::UserInteraction;
  bool rewarded = false;
  /// Active only while a cube is being built.
  std::vector<Ref<Object>> showWhileLoading;
  /// Inactive while the cube is expanded.
  std::vector<Ref<Object>> hideWhileExpanded;
  std::vector<Ref<AudioSource>> audioMuteWhileExpanded;
  Event OnLoaded;
  Event OnFailed;
  Event OnExpand;
  Event OnClose;
  Event OnReward;
  Event OnDestroy;
  /// The same events, for code.
  Signal<InSceneAdCube&> OnLoadedEvent;
  Signal<InSceneAdCube&> OnFailedEvent;
  Signal<InSceneAdCube&> OnExpandEvent;
  Signal<InSceneAdCube&> OnCloseEvent;
  Signal<InSceneAdCube&> OnRewardCompletedEvent;
  Signal<InSceneAdCube&> OnDestroyEvent;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  void RememberPose();
  void CreateProvider();
  std::shared_ptr<Provider> FindProvider();
  void ReleaseProvider();
  void eventHandler(Object& g, Internal::CubeEventType eventType);
  void Raise(Signal<InSceneAdCube&>& callbacks, Event& sceneEvent);
  void _showWhileLoading(bool l);
  void _expanded(bool e);
  void EnableNonVRInput(bool enable);
  bool HasCube() const { return currentProvider && cubeInstance; }

  std::shared_ptr<Provider> currentProvider;
  Ref<Object> cubeInstance;
  Vec3 _position{0};
  Quat _rotation{1, 0, 0, 0};
  bool _vrOnAtCreation = false;
};

/// Removes itself at once: the platform that it serves is not this one.
class GoogleAdCubeHandlerIOS : public Component {
  void Start() override { Destroy(); }
};

}  // namespace pitwall::Zephron
