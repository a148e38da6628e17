#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "framework/boot/upper_services.h"

namespace pitwall::Zephron {

class Ads;
class Analytics;
class Notifications;
class Play;
class Settings;
class VRSystem;
struct FrameworkSettings;
namespace UniversalInput {
class ControlInput;
}

/// The boot object, which starts the app and then outlives every scene, and the way to the framework's services.
/// Where there is no boot object, as in many tests, the services live below a plain object "[zephron]".
class ZpApi : public Component {
 public:
  enum class ActionReady { Nothing, LoadScene, ActiveObject };

  static constexpr std::string_view C_UID = "[zephron].uid";

  static void Describe(TypeInfo& type);

  /// Waits for an ad to show at start-up.
  bool cacheAd = true;
  /// The start-up's waits take this many seconds and one more, at most, between them.
  int maxTimeout = 20;
  bool showLoadingUI = false;
  ActionReady actionReady = ActionReady::LoadScene;
  std::string startScene;
  bool loadAsync = true;
  Ref<Object> activateObject;

  // Services. Asking for one initialises the framework; during that, those that are still to come are null.

  static Zephron::Settings* Settings();
  static Zephron::Analytics* Analytics();
  static Zephron::Play* Play();
  static Zephron::Notifications* Notifications();

  // These belong to higher floors, and are null in a program without them. The caller includes the class it asks for.

  template <class T = Zephron::Ads>
  static T* Ads() {
    return dynamic_cast<T*>(InitialisedServices().ads.Get());
  }
  template <class T = UniversalInput::ControlInput>
  static T* Input() {
    return dynamic_cast<T*>(InitialisedServices().input.Get());
  }
  template <class T = VRSystem>
  static T* VR() {
    return dynamic_cast<T*>(InitialisedServices().vr.Get());
  }

  // Start-up

  /// The live boot object, or null.
  static ZpApi* Instance();
  /// Makes the services, once.
  static void Init(bool forceInstant = false);
  static bool IsInitDone();
  static bool IsInitializing();
  static bool DidShowStartMessage();
  static void ApplyOnlineSettings(std::string_view dataIfOnline, const FrameworkSettings& sett);

  static Signal<Zephron::Settings&>& OnOverrideOnlineSettings();
  static Signal<const std::string&>& OnSettingsFileLoaded();
  static Signal<bool>& OnInitComplete();

  // This installation

  /// Counts this run, once.
  static void UpdateSessionData(std::string_view appVersion);
  static void InitUserId();
  static const std::string& GetGeneratedUserId();
  static bool IsFirstSession();
  static int GetBootCount();
  /// Whether the last run was of another version.
  static bool IsUpdateSession();
  static int GetUpdateCount();
  /// The advertising identifier; empty until the platform has answered.
  static const std::string& adID();

  static std::int64_t GetTimeMillis();
  static std::string_view GetPlatformString();
  /// Does nothing under a profile without an attribution id.
  static void TrackAttributionView(std::string_view name);
  /// Does nothing on the one VR runtime that has its own way out.
  static void QuitApp();

  void QuitWithDelay(float delay);
  /// The first child of that name, in any letter case, or null.
  Object* GetChildHandler(std::string_view name) const;
  void ActiveChildHandler(std::string_view name, bool moveToRoot);
  void EnableRelevantChildren(const Zephron::Settings& settings);
  void ShowStartMessage();
  void DoActionReady();

 private:
  struct Services {
    Ref<Component> settings, analytics, ads, play, input, notifications, vr;
  };

  static const Services& InitialisedServices();
  static void InitAfterSettings(Object& parent);

  void OnCreate() override;
  void OnApplicationPause(bool paused) override;
  void OnSceneLoaded(const std::string& scene);

  Routine StartUp();
  Routine GetOnlineSettings();
  Routine WaitForAds();
  Routine ReportResume();
};

}  // namespace pitwall::Zephron
