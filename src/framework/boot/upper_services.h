#pragma once

// What the framework asks of the three services that higher floors supply. The boot object makes each from the
// component type of the name below, and does without one that the program has not registered.

#include <string>
#include <string_view>

namespace pitwall {
class Canvas;
class Object;
}  // namespace pitwall

namespace pitwall::Zephron {

/// Also takes the messages "SystemInit" (with the settings object) and "CacheAdStartUp".
class AdService {
 public:
  static constexpr std::string_view kComponent = "Ads";
  virtual ~AdService() = default;

  virtual bool AreAdsInitialized() = 0;
  virtual bool IsLoadingAd() = 0;
  /// Starts to build the cross-promotion list. Nobody waits for it.
  virtual void InitCrossPromos() = 0;
  /// For the ad network's client.
  virtual void NotifyAppPaused(bool paused) = 0;
};

/// Also takes the message "SystemInit".
class InputService {
 public:
  static constexpr std::string_view kComponent = "ControlInput";
  virtual ~InputService() = default;

  virtual bool IsUsingInputMapper() = 0;
  /// Has the engine's own input module drive the interface in place of the framework's.
  virtual void UseStandardInputModule() = 0;
};

/// Also takes the message "SystemInit".
class VRService {
 public:
  static constexpr std::string_view kComponent = "VRSystem";
  virtual ~VRService() = default;

  virtual bool IsVREnabled() = 0;
  /// The name of the active runtime.
  virtual std::string vrSystem() = 0;
};

/// A component that stands for the player's head in a scene; the start-up screen hangs itself in front of it.
class VRViewer {
 public:
  virtual ~VRViewer() = default;
  virtual Object& ViewerObject() = 0;
  /// Takes the canvas off the screen, to be drawn where its object stands.
  virtual void ShowInWorld(Canvas& canvas) = 0;
};

}  // namespace pitwall::Zephron
