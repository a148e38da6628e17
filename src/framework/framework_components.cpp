/*
 * Registers the framework's components with the `ComponentTypes` it is given, pairing each class
 * with a name string. `AddFrameworkComponents` does it in one pass over start-up objects, scene
 * services, checks and bindings, and keeps no state of its own. A class that is to join this set
 * needs its header included above and an `Add` line below.
 */
#include "framework/framework_components.h"

#include "engine/scene/component_types.h"
#include "framework/analytics/easy_track_event.h"
#include "framework/bindings/receivers.h"
#include "framework/boot/dont_destroy.h"
#include "framework/boot/startup_ui.h"
#include "framework/boot/zp_api.h"
#include "framework/bundles/bundle_scene_loader.h"
#include "framework/checks/app_checks.h"
#include "framework/checks/time_countdown_check.h"
#include "framework/checks/value_checks.h"
#include "framework/platform/notification_banner.h"
#include "framework/play/easy_play_service.h"
#include "framework/privacy/privacy_consent_manager.h"
#include "framework/privacy/privacy_consent_ui.h"
#include "framework/updates/app_update_checker.h"
#include "services/analytics/attribution_service.h"
#include "services/input/input_mapper.h"

namespace pitwall {

void AddFrameworkComponents(ComponentTypes& types) {
  using namespace Zephron;

  // Start-up
  types.Add<ZpApi>("ZpApi");
  types.Add<StartupUI>("StartupUI");
  types.Add<DontDestroy>("DontDestroy");
  types.Add<AttributionConfiguration>("AttributionConfiguration");
  // The string is the bare class name without its namespace, here `InputMapping`; the ZP classes
  // below follow the same pattern.
  types.Add<InputMapping::InputManager>("InputManager");

  // Services for scenes
  types.Add<ZP::AppUpdates::Behaviours::AppUpdateChecker>("AppUpdateChecker");
  types.Add<BundleSceneLoader>("BundleSceneLoader");
  types.Add<EasyPlayService>("EasyPlayService");
  types.Add<EasyTrackEvent>("EasyTrackEvent");
  types.Add<NotificationBanner>("NotificationBanner");
  types.Add<ZP::Privacy::Behaviours::PrivacyConsentManager>("PrivacyConsentManager");
  types.Add<ZP::Privacy::Behaviours::Internal::PrivacyConsentUIImpl>("PrivacyConsentUIImpl");

  // Checks
  types.Add<BackButtonCheck>("BackButtonCheck");
  // `CheckBase` and `ComparisonCheck` are absent from this list: they serve as bases, and the
  // classes derived from them are added under their own names.
  types.Add<BindingValueCheck>("BindingValueCheck");
  types.Add<BuildFlagCheck>("BuildFlagCheck");
  types.Add<DidShowStartMessageCheck>("DidShowStartMessageCheck");
  types.Add<IsActiveCheck>("IsActiveCheck");
  types.Add<IsFirstSessionCheck>("IsFirstSessionCheck");
  types.Add<IsUpdateSessionCheck>("IsUpdateSessionCheck");
  types.Add<PlatformCheck>("PlatformCheck");
  types.Add<PlayServiceAvailableCheck>("PlayServiceAvailableCheck");
  types.Add<PlayServiceSignedInCheck>("PlayServiceSignedInCheck");
  types.Add<PreferenceCheck>("PreferenceCheck");
  types.Add<TimeCountdownCheck>("TimeCountdownCheck");

  // Bindings
  types.Add<ImageFillBindReceiver>("ImageFillBindReceiver");
  types.Add<ScrollbarBindReceiver>("ScrollbarBindReceiver");
  types.Add<ValueReceiver>("ValueReceiver");
}

}  // namespace pitwall
